#pragma once

#include "quests/nodes/ActionNode.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// Makes room for other music by stopping the region's and the quest's.
void StopBackgroundMusic();
/// Plays the current region's music, unless it is playing.
void ResumeRegionMusic();

/// Plays the quest's music. It never exits, so that a resumed game plays it again: give it a branch of its own.
class PlayMusic : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    Engine::Routine OnEnter() override;
    void OnAbandoned() override;

    Engine::Ref<Engine::AudioClip> audioClip;
    float volume = 0.2f;
    bool loop = true;
};

/// Stops the quest's music or, when none is playing, the region's.
class StopMusic : public ActionNode {
public:
    StopMusic() : ActionNode(Needs::Nothing, Order::Immediate) {}

    void Describe(Engine::Fields& fields) override;

    bool resumeRegionMusic = false;

protected:
    void Act() override;
};

class PlaySound : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    bool IsStageDirection() const override { return true; }

    Engine::Ref<Engine::AudioClip> audioClip;
    float volume = 1;

protected:
    void Act() override;
};

}
