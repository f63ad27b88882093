/*
 * Shows one line of dialogue and leaves by `exit` when it is skipped, or by the port of the answer
 * chosen. `OnEnter` listens to the shared dialogue system, fills in the line and starts it; the
 * callbacks then end in `LeaveBy`. That closes the dialogue or keeps it up, depending on whether
 * another line follows, before it activates the port. `StopListening` is called on entry, exit and
 * abandonment, so that the system does not go on calling a node whose line is over.
 */
#include "quests/nodes/presentation/DialogueEventNode.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/controls/Button.h"
#include "foundation/definitions/CharacterDef.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/dialogue/TypeWriterText.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Has to agree with the ports `choice1` to `choice4`: a fifth answer needs a member, an entry in
// `Describe` and a higher count here.
constexpr int choicePortCount = 4;

DialogueSystem& Dialogue() {
    return *UIManager::Instance()->dialogueSystem;
}

}

void DialogueEventNode::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("speaker", speaker)
        .Means("who speaks: portrait, name and voice. A companion's line is heard from inside the player; see the "
               "content guide for when they step out");
    fields("text", text).Means("the line; `<Player>` stands for the player's name");
    fields("voiceAudio", voiceAudio)
        .Means("the line's voice clip; the player's is this name followed by their voice, `Bright` or `Mellow`");
    fields("animationName", animationName).Means("the speaker's mood while speaking");
    fields("choices", choices)
        .Means("the answers to choose from, in button order; a line with choices leaves by them, not by `exit`");
    fields("choice1", choice1).Means("the nodes entered when the first answer is chosen");
    fields("choice2", choice2).Means("the same for the second answer");
    fields("choice3", choice3).Means("the same for the third answer");
    fields("choice4", choice4).Means("the same for the fourth answer");
}

namespace {

/// Stands for the player's name in a line, written just so.
constexpr std::string_view playerPlaceholder = "<Player>";

/// A placeholder in other letters is shown as it stands.
void CheckPlaceholders(Validator& validator, std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view written = text.substr(at, playerPlaceholder.size());
        // The slice is as long as the placeholder, 8 characters. `<player>` differs only in the
        // case of its letters and fails, while `<Player>` and an unrelated `<b>` pass.
        if (written != playerPlaceholder && ToLower(written) == ToLower(playerPlaceholder))
            validator.Fail(fmt::format("the line shows \"{}\" as it stands: the player's name is written \"{}\"",
                                       written, playerPlaceholder));
    }
}

}

void DialogueEventNode::Validate(Validator& validator) const {
    validator.Require(Count(choices) <= choicePortCount, "there are more choices than ports");
    validator.Require(choices.empty() || exit.connections.empty(), "a line with choices never takes its exit");
    for (int choice = 1; choice <= choicePortCount; ++choice) {
        // Answers and connections must match one to one: with two answers, ports 1 and 2 must be
        // connected and ports 3 and 4 must not.
        const bool isOffered = choice <= Count(choices);
        if (ChoicePort(choice)->connections.empty())
            validator.Require(!isOffered, fmt::format("choice {} has no connection", choice));
        else
            validator.Require(isOffered, fmt::format("choice {} has no text", choice));
    }

    CheckPlaceholders(validator, text);
    if (voiceAudio.empty())
        return;
    if (speaker && speaker->id == CharacterDef::playerId) {
        // The player may have either voice, so both clips must exist: `Hello` needs `HelloBright`
        // and `HelloMellow`.
        for (const char* voiceSet : {"Bright", "Mellow"})
            validator.RequireName("sound", voiceAudio + voiceSet);
    } else {
        validator.RequireName("sound", voiceAudio);
    }
}

Routine DialogueEventNode::OnEnter() {
    // A second entry without an exit between would otherwise leave an old callback in place beside
    // the new one.
    StopListening();
    // `LeaveBy` picks the port and activates it itself.
    outputExitOnEnded = false;
    co_await TakeControls();
    co_await Arrived();

    DialogueSystem& dialogue = Dialogue();
    // Only one of the two events is listened to, so a line with answers cannot be left by skipping
    // it.
    if (choices.empty())
        dialogue.onDialogueSkipped.Add(this, &DialogueEventNode::OnSkipped);
    else
        dialogue.onDialogueChoiceSelected.Add(this, &DialogueEventNode::OnChoiceSelected);
    // The dialogue system is shared between lines, so every value here is written, even an empty
    // one. A value left out would stay as the line before had set it.
    dialogue.speaker = speaker;
    dialogue.typeWriter->targetString = text;
    dialogue.voiceAudio = voiceAudio;
    dialogue.choices = choices;
    dialogue.animationName = ToLower(EnumName(animationName));
    dialogue.StartDialogue();
}

Routine DialogueEventNode::OnExit() {
    StopListening();
    return QuestEventNode::OnExit();
}

void DialogueEventNode::OnAbandoned() {
    StopListening();
    // An abandoned line does not go through `LeaveBy`, so the dialogue is closed here.
    Dialogue().Hide();
    QuestEventNode::OnAbandoned();
}

void DialogueEventNode::OnChoiceSelected(int choiceIndex) {
    // Choices count from 1, as the port names do: 2 finds `choice2`, while 5 finds no port and
    // falls back to `choice1`.
    const OutputPort* port = ChoicePort(choiceIndex);
    if (!port)
        Log::Warning("quest node {}: choice {} has no port, so the first is taken", Name(), choiceIndex);
    LeaveBy(port ? *port : choice1);
}

void DialogueEventNode::OnSkipped(int) {
    LeaveBy(exit);
}

bool DialogueEventNode::HasNextDialogue(const OutputPort& port) {
    // Through stage directions, such as a glum face between two lines; each node is looked at once, as graphs loop.
    std::vector<const OutputPort*> toSee{&port};
    std::vector<const Node*> seen;
    while (!toSee.empty()) {
        const OutputPort* ports = toSee.back();
        toSee.pop_back();
        // A branch ends at an empty connection, a node already seen, or a node that is neither a
        // line nor a stage direction. One line on one branch is enough: a pose followed by a line
        // gives true, and the dialogue stays up through the pose.
        for (const Ref<Node>& next : ports->connections) {
            if (!next || Contains(seen, next.Get()))
                continue;
            seen.push_back(next.Get());
            if (next.As<DialogueEventNode>())
                return true;
            const Ref<QuestEventNode> step = next.As<QuestEventNode>();
            if (step && step->IsStageDirection())
                toSee.push_back(&step->exit);
        }
    }
    return false;
}

const OutputPort* DialogueEventNode::ChoicePort(int choiceIndex) const {
    return GetOutputPort(fmt::format("choice{}", choiceIndex));
}

void DialogueEventNode::LeaveBy(const OutputPort& port) {
    // The dialogue and its button are settled before `ActivateOutput`, because the nodes entered
    // there may set them up afresh for the next line.
    if (!HasNextDialogue(port))
        Dialogue().Hide();
    else
        // The line stays on show until the next one, with nothing to press meanwhile.
        Dialogue().confirmationButton->Owner().SetActive(false);
    Exit();
    ActivateOutput(&port);
}

void DialogueEventNode::StopListening() {
    Dialogue().onDialogueSkipped.RemoveAll(this);
    Dialogue().onDialogueChoiceSelected.RemoveAll(this);
}

}
