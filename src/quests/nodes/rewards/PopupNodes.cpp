/*
 * Quest nodes that give a reward and hold the quest until its popup closes. `PopupNode::OnEnter`
 * does the waiting, then calls the subclass's `Present`, which gives the reward and passes the
 * popup's close event to `ExitAfter` or `AwaitPopup`. The handler on that event later exits the
 * node or opens the next popup. Handlers are registered under the node itself, and are taken off
 * on entry, on exit and on abandoning.
 */
#include "quests/nodes/rewards/PopupNodes.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/utilities/Utilities.h"
#include "quests/QuestManager.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/NodeChecks.h"
#include "services/achievements/AchievementVariable.h"
#include "ui/UIManager.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;

namespace {

UI::Menus::NotificationsController& Notifications() {
    return *UIManager::Instance()->notifications;
}

}

// The routine ends after `Present`, but the node stays entered until the close handler calls
// `Exit`. A handler left from an earlier entry is removed first, or it could exit this one too
// early.
Routine PopupNode::OnEnter() {
    StopListening();
    co_await TakeControls();
    co_await Arrived();
    // A line still on the screen, as from a conversation that runs beside this node, is read first.
    Wait lineRead = Until([] { return !UIManager::Instance()->dialogueSystem->isOpen; });
    co_await lineRead;
    Present();
}

Routine PopupNode::OnExit() {
    StopListening();
    return QuestEventNode::OnExit();
}

void PopupNode::OnAbandoned() {
    StopListening();
    QuestEventNode::OnAbandoned();
}

// The old event must be let go before it is replaced: afterwards the node could no longer reach it
// to remove its handler. A null event counts as closed at once, so that a popup that fails does
// not hold up the quest.
void PopupNode::AwaitPopup(CloseEvent closeEvent, std::function<void()> onClosed) {
    StopListening();
    uiCloseEvent = std::move(closeEvent);
    if (uiCloseEvent)
        return uiCloseEvent->Add(this, std::move(onClosed));
    Log::Warning("quest node {}: its popup could not be opened", Name());
    onClosed();
}

// The handler holds a plain `this`, so it must not outlast the node's stay.
void PopupNode::ExitAfter(CloseEvent closeEvent) {
    AwaitPopup(std::move(closeEvent), [this] { Exit(); });
}

// The event is still empty before the first popup, hence the test.
void PopupNode::StopListening() {
    if (uiCloseEvent)
        uiCloseEvent->RemoveAll(this);
}

void GiveDeployableItem::Describe(Fields& fields) {
    PopupNode::Describe(fields);
    fields("item", item).Means("the deployable item given, for the yard");
}

void GiveDeployableItem::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, item, "item");
}

void GiveDeployableItem::Present() {
    InventoryManager::Instance()->deployablesInventory->AddItemAmount(item, 1);
    ExitAfter(Notifications().NewItem(*item));
}

void GiveGold::Describe(Fields& fields) {
    PopupNode::Describe(fields);
    fields("amount", amount)
        .Means("coins before the platform rule: off Android the player gets four times this amount, on Android the "
               "amount itself");
    fields("cardDef", cardDef).Means("a collectable card shown after the coins, if the player still lacks it");
}

// The coins are paid and the chime played before the base class waits for the controls and the
// dialogue box. Only the popup comes after those waits.
Routine GiveGold::OnEnter() {
    constexpr float chimeVolume = 0.5f;
    DataManager::Instance()->playerData.AddCurrency(Coins());
    AudioManager::Instance()->Play("sfx-coincollecting", chimeVolume);
    co_await PopupNode::OnEnter();
}

// With a card due, closing the coin popup leads through `ShowCard` to `GiveCard`, and only the
// card's popup exits the node.
void GiveGold::Present() {
    CloseEvent closeEvent = Notifications().GoldReward(Coins());
    if (IsCardDue())
        AwaitPopup(std::move(closeEvent), [this] { ShowCard(); });
    else
        ExitAfter(std::move(closeEvent));
}

// Used for both the payment and the popup, so the two agree. An `amount` of 25 gives 100 off
// Android and 25 on it.
int GiveGold::Coins() const {
    constexpr int factorOffAndroid = 4;
    return Host::CurrentPlatform() == Platform::Android ? amount : amount * factorOffAndroid;
}

// A card is due only if it has a slot with a stack below 2: a stack of 1 is due, a stack of 2 is
// not, and neither is a card without a slot.
bool GiveGold::IsCardDue() const {
    constexpr int stackOfFoundCard = 2;
    const auto isUnfinished = [this](const ItemSlot& slot) {
        return slot.itemDef == cardDef && slot.stackSize < stackOfFoundCard;
    };
    return cardDef && std::ranges::any_of(InventoryManager::Instance()->cardsInventory->slots, isUnfinished);
}

void GiveGold::ShowCard() {
    // Both popups are one page, which is still closing.
    Utilities::WaitOneFrame(this, [this] { GiveCard(); });
}

// Adding one takes a known card's stack from 1 to 2, so `IsCardDue` is false for it from then on.
void GiveGold::GiveCard() {
    CloseEvent closeEvent = Notifications().NewItem(*cardDef);
    InventoryManager::Instance()->cardsInventory->AddItemAmount(cardDef, 1);
    cardDef->ApplyAchievements();
    ExitAfter(std::move(closeEvent));
}

void SkillUnlock::Describe(Fields& fields) {
    PopupNode::Describe(fields);
    fields("skillDef", skillDef).Means("the skill unlocked and shown");
}

void SkillUnlock::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, skillDef, "skillDef");
}

// `SetSkillUnlocked` returns false for a skill that was unlocked before; the node then exits with
// no popup. Otherwise the character gets the skill before the input manager is told and selects
// it.
void SkillUnlock::Present() {
    if (!DataManager::Instance()->SetSkillUnlocked(skillDef->Name()))
        return Exit();
    CloseEvent closeEvent = Notifications().NewSkill(*skillDef);
    EntityManager::Instance()->playerCharacter->AddSkill(skillDef);
    CharacterInputManager::Instance()->OnSkillAdded();
    CharacterInputManager::Instance()->SelectSkill(skillDef);
    ExitAfter(std::move(closeEvent));
}

void QuestEnd::Describe(Fields& fields) {
    PopupNode::Describe(fields);
    fields("_questCompleteVariable", _questCompleteVariable)
        .Means("the achievement counter that completing the quest moves on");
    fields("showNotification", showNotification).Means("shows the quest-complete popup");
}

// All effects on the quest and the player happen before the popup opens, so they do not depend on
// its being shown or closed. The achievement variable is optional.
void QuestEnd::Present() {
    QuestManager::Instance()->EndQuest(Quest());
    InventoryManager::Instance()->resourcesInventory->Clear();
    SceneManager::Instance()->SetPlayerLightEnabled(false);
    if (_questCompleteVariable)
        _questCompleteVariable->SetValue(true);
    if (showNotification)
        ExitAfter(Notifications().QuestCompleted(*Quest()));
    else
        Exit();
}

}
