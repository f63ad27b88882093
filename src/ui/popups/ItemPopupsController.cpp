/*
 * Opens the item popups and carries a reward from the offer to its redemption. The pages raise
 * events, and the handlers bound here choose the next page: a last piece leads to the
 * congratulations, and a claim from there or from the item details leads to the reward page. Pages
 * are always configured before they are opened. Popups for things picked up during a conversation
 * are held back by a routine until the talk is over.
 */
#include "ui/popups/ItemPopupsController.h"

#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/RewardDef.h"
#include "quests/dialogue/DialogueSystem.h"
#include "ui/UIManager.h"
#include "ui/popups/ItemPopupPages.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void ItemPopupsController::SubscribeEvents() {
    for (const Ref<UIElement>& page : Pages()) {
        // Closing the reward page goes through Back, while a close request from any other page
        // closes the menu.
        if (page.As<NewRewardPage>())
            page->CloseRequestEvent.Add(this, &ItemPopupsController::OnRewardClosed);
        else
            page->CloseRequestEvent.Add(this, &ItemPopupsController::Close);
    }
    GetPage<ItemDetailsPage>()->ClaimEvent.Add(this, &ItemPopupsController::Claim);
    GetPage<NewCollectablePage>()->ReadyToClaimEvent.Add(this, &ItemPopupsController::ShowCongratsPage);
    GetPage<AllCollectablesFoundPage>()->ClaimEvent.Add(this, &ItemPopupsController::OnCongratsClaim);
}

void ItemPopupsController::UnsubscribeEvents() {
    for (const Ref<UIElement>& page : Pages()) {
        // Pages are found by cast here rather than with GetPage, so a null entry or an absent page
        // type is passed over.
        if (page)
            page->CloseRequestEvent.RemoveAll(this);
        if (const Ref<ItemDetailsPage> details = page.As<ItemDetailsPage>())
            details->ClaimEvent.RemoveAll(this);
        if (const Ref<NewCollectablePage> piece = page.As<NewCollectablePage>())
            piece->ReadyToClaimEvent.RemoveAll(this);
        if (const Ref<AllCollectablesFoundPage> congratulations = page.As<AllCollectablesFoundPage>())
            congratulations->ClaimEvent.RemoveAll(this);
    }
}

void ItemPopupsController::ShowCard(const Ref<CollectableCardDef>& card) {
    const Ref<CollectableCardPage> page = GetPage<CollectableCardPage>();
    page->Configure(*card);
    Open(page, false);
}

void ItemPopupsController::ShowItem(const ItemSlot& slot) {
    // Open without an argument shows the first page, which is the details page, so that page has
    // to be filled in beforehand.
    GetPage<ItemDetailsPage>()->Configure(slot);
    Open();
}

template <class Page, class Subject>
void ItemPopupsController::Celebrate(const Subject& subject) {
    // The caller names the page and the subject's type is deduced; for NewRewardPage that type
    // picks between its two Configure overloads.
    const Ref<Page> page = GetPage<Page>();
    page->Configure(subject);
    Open(page, false);
    AudioManager::Instance()->Play("sfx-mayoritemreceived");
}

void ItemPopupsController::ShowCollectable(const Ref<CollectableDrop>& drop) {
    if (!IsSomeoneSpeaking())
        return Celebrate<NewCollectablePage>(drop);
    // The drop is tested again after the wait, because it may be gone by the time the conversation
    // ends.
    StartRoutine(CelebrateAfterTheLines([this, drop] {
        if (drop)
            Celebrate<NewCollectablePage>(drop);
    }));
}

void ItemPopupsController::ShowStatUpgrade(const Ref<StatUpgradeDrop>& drop) {
    if (!IsSomeoneSpeaking())
        return Celebrate<NewRewardPage>(*drop);
    StartRoutine(CelebrateAfterTheLines([this, drop] {
        if (drop)
            Celebrate<NewRewardPage>(*drop);
    }));
}

bool ItemPopupsController::IsSomeoneSpeaking() {
    const Ref<UIManager> ui = UIManager::Instance();
    // A missing manager or dialogue system counts as silence, so the popup is shown at once.
    return ui && ui->dialogueSystem && ui->dialogueSystem->isOpen;
}

// The callback is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle after the first suspension.
Routine ItemPopupsController::CelebrateAfterTheLines(std::function<void()> celebrate) {
    // What the coin magnet or a step brings in while someone speaks would cover their line before it is read.
    Wait linesDone = Until([] { return !IsSomeoneSpeaking(); });
    co_await linesDone;
    celebrate();
}

void ItemPopupsController::ShowCongratsPage(Ref<CollectableItemDef> item) {
    Celebrate<AllCollectablesFoundPage>(*item);
}

void ItemPopupsController::OnCongratsClaim(Ref<RewardDef> reward) {
    // Closing has to come first: Claim opens the reward page, which a later Close would shut
    // again.
    Close();
    Claim(reward);
}

void ItemPopupsController::Claim(Ref<RewardDef> reward) {
    if (!reward)
        return;
    // A null reward has already returned, so nothing is recorded for it. The name goes into the
    // player data before the reward takes effect.
    DataManager::Instance()->playerData.claimedRewards.push_back(reward->Name());
    reward->Redeem();
    // Now, since the cancel action steps back to the details without asking the reward page.
    GetPage<ItemDetailsPage>()->DisableClaimButton();

    const Ref<NewRewardPage> page = GetPage<NewRewardPage>();
    page->Configure(*reward);
    Open(page, true);
}

void ItemPopupsController::OnRewardClosed() {
    Back();
    // This also puts the selection on the exit button, so the details page does not come back with
    // its focus on a hidden claim button.
    GetPage<ItemDetailsPage>()->DisableClaimButton();
}

}
