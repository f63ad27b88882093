#pragma once

#include "quests/QuestEventNode.h"

namespace Brindlecove {

class CharacterDef;

/// The portrait's mood; its animation state has the same name in lower case.
enum class DialogueAnimation {
    Idle,
    Angry,
    Excited,
    Joy,
    Sad,
    Struggling,
    Surprised,
    Thinking,
    Wave,
    TalkWatch,
    Poisoned
};

/// One line of dialogue. It goes on by `exit`, or with choices by `choice1` to `choice4`. The box stays open when a
/// further line follows directly or after stage directions alone.
class DialogueEventNode : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;
    void OnAbandoned() override;

    /// Choices count from 1.
    void OnChoiceSelected(int choiceIndex);
    void OnSkipped(int choiceIndex);
    static bool HasNextDialogue(const Engine::OutputPort& port);

    Engine::Ref<CharacterDef> speaker;
    std::string text;
    std::string voiceAudio;
    DialogueAnimation animationName = DialogueAnimation::Idle;
    std::vector<std::string> choices;
    Engine::OutputPort choice1;
    Engine::OutputPort choice2;
    Engine::OutputPort choice3;
    Engine::OutputPort choice4;

private:
    const Engine::OutputPort* ChoicePort(int choiceIndex) const;
    void LeaveBy(const Engine::OutputPort& port);
    void StopListening();
};

}
