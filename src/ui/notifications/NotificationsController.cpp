/*
 * Queues what the player is told and reports back when it has been seen. A notification call finds
 * its page, fills it and starts a routine that opens it; the caller gets an event that is raised
 * when that page closes. Pages are shared between calls, so the list of waiters links each page to
 * the events still owed. Banners and the saving icon bypass that list and run on their own. A lost
 * gamepad takes a separate path, which stops time and remembers whether it was this menu that did
 * so.
 */
#include "ui/notifications/NotificationsController.h"

#include "engine/Engine.h"
#include "engine/core/Lists.h"
#include "engine/input/Devices.h"
#include "engine/render/Sprite.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "quests/ObjectiveEventNode.h"
#include "quests/QuestGraph.h"
#include "ui/notifications/Banners.h"
#include "ui/notifications/NotificationPages.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

using CloseEvent = NotificationsController::CloseEvent;

void NotificationsController::Describe(Fields& fields) {
    MenuController::Describe(fields);
    fields("_levelNameBanner", _levelNameBanner);
    fields("_objectiveModal", _objectiveModal);
    fields("_savingIcon", _savingIcon);
    fields("_coinSprite", _coinSprite);
}

void NotificationsController::OnBegin() {
    MenuController::OnBegin();
    _savingIcon->SetActive(false);
}

void NotificationsController::OnDeactivated() {
    MenuController::OnDeactivated();
    // Time stopped for a gamepad lost while the game leaves for the title would stand still there, under its menus.
    LetTimeRun();
}

void NotificationsController::SubscribeEvents() {
    InputService()->DeviceConfigChangedEvent.Add(this, &NotificationsController::OnDeviceConfigChanged);
    for (const Ref<UIElement>& page : Pages()) {
        if (page.As<ControllerDisconnectedPage>()) {
            page->CloseRequestEvent.Add(this, &NotificationsController::UnPause);
            // A popup that covers the page hides it too, but the gamepad is still gone.
            page->CloseEvent.Add(this, [this, page] {
                // Still being on the stack means the page is merely covered, so time stays stopped
                // until it really leaves.
                if (!Contains(Stack, page))
                    LetTimeRun();
            });
        } else {
            page->CloseRequestEvent.Add(this, &NotificationsController::Close);
            page->CloseEvent.Add(this, [this, page] { OnPageClosed(page); });
        }
    }
}

void NotificationsController::UnsubscribeEvents() {
    InputService()->DeviceConfigChangedEvent.RemoveAll(this);
    for (const Ref<UIElement>& page : Pages()) {
        if (!page)
            continue;
        page->CloseRequestEvent.RemoveAll(this);
        page->CloseEvent.RemoveAll(this);
    }
}

// Pages

template <class Page, class... Details>
CloseEvent NotificationsController::Notify(std::string_view sound, const Details&... details) {
    Ref<Page> page;
    // Looked up before anything else, so a menu without the page plays no sound and leaves no
    // waiter behind.
    if (!TryGetPage(page))
        return nullptr;
    AudioManager::Instance()->Play(sound);
    page->Configure(details...);
    // The waiter and the caller share this event, so it lives until the page closes even if the
    // caller drops its own pointer.
    const auto closed = std::make_shared<Event<>>();
    StartRoutine(Present({page, closed}));
    return closed;
}

Routine NotificationsController::Present(Waiter waiter) {
    // A page opened in the middle of the menu's closing would be swept away unseen, and its caller never told.
    if (isTellingWaiters)
        co_await NextFrame();
    // The waiter is listed only after Open, so a CloseEvent raised during the opening reaches
    // earlier waiters of the same page and not this one.
    Open(waiter.page, true);
    waiters.push_back(waiter);
}

// Waiters are taken off the list before their events are raised, from a copy, so a listener that
// closes or opens pages can neither disturb the loop nor have a waiter told twice. With waiters
// for item, quest and item, closing the item page tells the first and third and leaves the
// quest's.
void NotificationsController::OnPageClosed(const Ref<UIElement>& page) {
    const std::vector<Waiter> everyone = waiters;
    std::erase_if(waiters, [&page](const Waiter& waiter) { return waiter.page == page; });
    // The former value is put back at the end, so a close nested inside a listener does not clear
    // the flag while the outer loop is still telling.
    const bool wasTelling = std::exchange(isTellingWaiters, true);
    for (const Waiter& waiter : everyone) {
        if (waiter.page == page)
            Guarded(*this, "a notification's listener", [&waiter] { waiter.closed->Raise(); });
    }
    isTellingWaiters = wasTelling;
}

// A collectable card is shown by its front, any other item by its icon.
CloseEvent NotificationsController::NewItem(const Ref<ItemDef>& item) {
    const Ref<CollectableCardDef> card = item.As<CollectableCardDef>();
    return Notify<NewItemPage>("sfx-mayoritemreceived", item->displayName, item->description,
                               card ? card->Front() : item->icon);
}

CloseEvent NotificationsController::NewSkill(const Ref<SkillDef>& skill) {
    return Notify<NewItemPage>("sfx-unlockskill", skill->displayName, skill->description, skill->icon);
}

CloseEvent NotificationsController::GoldReward(int amount) {
    return Notify<NewItemPage>("sfx-unlockskill", "Gold Reward", fmt::format("You received {} gold coins!", amount),
                               _coinSprite);
}

CloseEvent NotificationsController::NewMessage(const std::string& title, const std::string& message) {
    return Notify<MessagePage>("sfx-astrolabe-pointer-ok-position", title, message);
}

// The quest is dereferenced, so it must not be null.
CloseEvent NotificationsController::QuestCompleted(const Ref<QuestGraph>& quest) {
    return Notify<QuestPage>("sfx-questcompleted", *quest);
}

// Banners

void NotificationsController::Saving() {
    StartRoutine(ShowSavingIcon());
}

Routine NotificationsController::ShowSavingIcon() {
    constexpr float secondsShown = 3;
    _savingIcon->SetActive(true);
    co_await Seconds(secondsShown);
    _savingIcon->SetActive(false);
}

void NotificationsController::RegionName(const Ref<RegionDef>& region) {
    // Without this, an announcement still waiting would slide the banner out early under the new
    // name: entering a second region 1 second into the first would leave it about 3 seconds.
    regionBanner.Stop();
    regionBanner = StartRoutine(_levelNameBanner->Announce(region->displayName));
}

void NotificationsController::NewObjective(const Ref<ObjectiveEventNode>& objectiveNode) {
    NewObjective(objectiveNode->title, objectiveNode->description);
}

void NotificationsController::NewObjective(const std::string& title, const std::string& description) {
    AudioManager::Instance()->Play("sfx-newobjective");
    _objectiveModal->Show(title, description);
}

void NotificationsController::HideObjectiveUI() {
    _objectiveModal->Hide();
}

// A gamepad that goes missing

void NotificationsController::OnDeviceConfigChanged(InputDevice& device, InputDeviceChange change) {
    if (!InputService()->CurrentDeviceIs<Gamepad>() || !device.Is<Gamepad>() ||
        change != InputDeviceChange::Disconnected)
        return;
    Ref<ControllerDisconnectedPage> page;
    // Time is not stopped without the page, since it is the page's closing that starts it again.
    if (!TryGetPage(page))
        return;
    // Read before the scale is zeroed, and combined with the old value: a second loss finds the
    // scale at 0 but keeps the true set by the first. If the pause menu had already stopped time,
    // the flag stays false.
    hasStoppedTime |= Time::Scale() > 0;
    Time::SetScale(0);
    AudioManager::Instance()->Play("sfx-ui-buttondisabled");
    Open(page, true);
}

void NotificationsController::UnPause() {
    // This clears the flag, so if going back raises the page's CloseEvent, its call to LetTimeRun
    // does nothing.
    LetTimeRun();
    Back();
}

void NotificationsController::LetTimeRun() {
    // Time that stood still already is the pause menu's to restart.
    if (std::exchange(hasStoppedTime, false))
        Time::SetScale(1);
}

}
