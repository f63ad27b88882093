#pragma once

#include "engine/core/Color.h"
#include "quests/QuestEventNode.h"

namespace Brindlecove::Engine {
class AudioClip;
class Sprite;
class Template;
}

namespace Brindlecove {

/// Shows the pages of a comic, with music of its own, and waits until the player has been through them.
class CutsceneNode : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine OnEnter() override;
    void OnAbandoned() override;

    std::vector<Engine::Ref<Engine::Template>> cutscenes;
    Engine::Ref<Engine::Sprite> background;
    /// Tints the background; without one the comic stands on black.
    Engine::Color color = Engine::Color::Black();
    Engine::Ref<Engine::AudioClip> music;
    float volume = 0.2f;

private:
    void HandMusicBack() const;

    Engine::RoutineHandle sequence;
};

}
