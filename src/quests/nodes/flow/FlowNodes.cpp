/*
 * Nodes that steer a quest's flow: random choice, repetition, waiting, saving, logging, ending a
 * branch and asking for an e-mail sign-up. Those built on ActionNode supply an Act and leave
 * waiting and exiting to its OnEnter. The others either run their own OnEnter, which decides when
 * Exit is called, or, like DeactivateNode, define none here.
 */
#include "quests/nodes/flow/FlowNodes.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "quests/nodes/NodeChecks.h"
#include "services/email/EmailPopupController.h"
#include "ui/UIManager.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;

void RandomFlow::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("randOutput1", randOutput1).Means("the nodes entered on the first of the two chances");
    fields("randOutput2", randOutput2).Means("the nodes entered on the second");
    fields("outputWeight1", outputWeight1).Means("the first chance's weight against the second");
    fields("outputWeight2", outputWeight2).Means("the second chance's weight");
}

void RandomFlow::Act() {
    const float draw = Random::Value();
    const float total = outputWeight1 + outputWeight2;
    // With weights 1 and 3 the limit is 1 / 4 = 0.25, so a draw of 0.2 takes the first output and
    // 0.6 the second. The test for a zero total comes first to avoid the division, and sends two
    // weights of 0 to the second output.
    ActivateOutput(total != 0 && draw <= outputWeight1 / total ? &randOutput1 : &randOutput2);
}

void Repeat::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("times", times).Means("how many times it enters `exit`");
    fields("interval", interval).Means("seconds between two times");
    fields("randomInterval", randomInterval).Means("up to this many seconds more at random, each time");
}

Routine Repeat::OnEnter() {
    for (int done = 0; done < times; ++done) {
        // The pause stands between rounds only. With 3 times, an interval of 1 and no random part,
        // the outputs are activated at about 0, 1 and 2 seconds, and Exit follows the third
        // without a pause. With 0 times the node exits at once.
        if (done > 0)
            co_await Seconds(interval + Random::Range(0.f, randomInterval));
        ActivateAllOutputs();
    }
    Exit();
}

void WaitSeconds::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("seconds", seconds).Means("how long it waits");
    fields("lockInput", lockInput)
        .Means("the player cannot move or act while it waits; it wins over `locksInput`, which does nothing here");
    fields("hideInput", hideInput)
        .Means("the on-screen controls are hidden while it waits; it wins over `hidesInput`, which does nothing here");
}

void WaitSeconds::Validate(Validator& validator) const {
    NodeChecks::CheckOwnInputFlags(validator, locksInput, hidesInput);
}

Routine WaitSeconds::OnEnter() {
    // The base enter step applies the input flags, so they must be copied before it runs.
    locksInput = lockInput;
    hidesInput = hideInput;
    co_await QuestEventNode::OnEnter();
    co_await Seconds(seconds);
    Exit();
}

// Gives the configured length, not the time that remains.
std::string WaitSeconds::WaitingFor() const {
    return fmt::format("{} seconds of play to pass", seconds);
}

void SaveProgress::Act() {
    // The notice appears only when the save call reports success.
    if (DataManager::Instance()->SavePlayerData())
        UIManager::Instance()->notifications->Saving();
}

void CommentNode::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("c", c).Means("a note for the quest's authors, logged as the quest passes");
}

void CommentNode::Act() {
    Log::Info("[COMMENT QUEST NODE] {}", c);
}

void DeactivateNode::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("deactivationPort", deactivationPort)
        .Means("nothing enters it: the node stays active until the quest is reset");
}

void DeactivateNode::Validate(Validator& validator) const {
    validator.Require(exit.connections.empty() && deactivationPort.connections.empty(),
                      "it never enters its connections");
}

Routine RequestEmailSignup::OnEnter() {
    // Entering the node again must not leave two subscriptions, which would call Exit twice for
    // one closing.
    StopListening();
    const auto menu = UIManager::Instance()->EmailPopup();
    // Without a menu the first test decides, and the save service is not asked.
    if (!menu || DataManager::Instance()->GetSaveLoadService()->IsEmailRegistered()) {
        Exit();
        co_return;
    }
    co_await Arrived();
    // Exit hangs on the menu's closing: this routine ends without calling it. Subscribing before
    // Open means that even a menu closed straight away is noticed.
    menu->MenuClosedEvent.Add(this, &QuestEventNode::Exit);
    menu->Open();
    co_await QuestEventNode::OnEnter();
}

// Not a coroutine itself, so the listener is removed at the call, before the base's routine is
// returned. OnAbandoned does the same for a quest dropped while the menu is open.
Routine RequestEmailSignup::OnExit() {
    StopListening();
    return QuestEventNode::OnExit();
}

void RequestEmailSignup::OnAbandoned() {
    StopListening();
    QuestEventNode::OnAbandoned();
}

void RequestEmailSignup::StopListening() {
    if (const auto menu = UIManager::Instance()->EmailPopup())
        menu->MenuClosedEvent.RemoveAll(this);
}

}
