/*
 * Runs the menu of saved games: a submitted slot opens the dropdown, from which the player goes on
 * to play or delete. The chosen slot is kept in the save service, not here, so the later steps
 * pass no slot and act on the service's selection. A deletion runs through a confirmation and a
 * courtesy page, and closing the latter reloads the list. Each page is optional and is looked up
 * before it is used.
 */
#include "ui/title/SaveMenuController.h"

#include "engine/Engine.h"
#include "foundation/saves/SaveLoadService.h"
#include "ui/title/SaveDialogs.h"
#include "ui/title/SaveSelectPage.h"
#include "ui/title/SaveSlotElement.h"
#include "ui/title/SlotDropdownPage.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void SaveMenuController::Describe(Fields& fields) {
    MenuController::Describe(fields);
    fields("_saveLoadService", _saveLoadService);
}

void SaveMenuController::SubscribeEvents() {
    if (const auto list = GetPage<SaveSelectPage>()) {
        list->SlotsReloadedEvent.Add(this, &SaveMenuController::OnSlotsReloaded);
        list->SlotSubmitEvent.Add(this, &SaveMenuController::OnSlotSubmit);
        // Only the list's close request closes the menu; those of the other pages go back a step.
        list->CloseRequestEvent.Add(this, &SaveMenuController::Close);
    }
    if (const auto dropdown = GetPage<SlotDropdownPage>()) {
        dropdown->DeleteEvent.Add(this, &SaveMenuController::OnDeletePressed);
        dropdown->CloseEvent.Add(this, &SaveMenuController::OnDropdownClose);
        dropdown->CloseRequestEvent.Add(this, &SaveMenuController::Back);
        dropdown->PlayEvent.Add(this, &SaveMenuController::OnPlayPressed);
    }
    if (const auto confirmation = GetPage<ConfirmDeleteSavePage>()) {
        confirmation->DeleteEvent.Add(this, &SaveMenuController::OnDeleteConfirmed);
        confirmation->CloseRequestEvent.Add(this, &SaveMenuController::Back);
    }
    if (const auto courtesy = GetPage<DeletedCourtesyPage>()) {
        courtesy->CloseRequestEvent.Add(this, &SaveMenuController::Back);
        courtesy->CloseEvent.Add(this, &SaveMenuController::OnCourtesyDialogClosed);
    }
    if (const auto outdated = GetPage<OutdatedSavePage>()) {
        outdated->CloseRequestEvent.Add(this, &SaveMenuController::Back);
        outdated->PlayEvent.Add(this, &SaveMenuController::Play);
    }
}

void SaveMenuController::UnsubscribeEvents() {
    // Covers the close events of all pages at once; the blocks below remove what is particular to
    // one page.
    for (const Ref<UIElement>& page : Pages()) {
        page->CloseRequestEvent.RemoveAll(this);
        page->CloseEvent.RemoveAll(this);
    }
    if (const auto list = GetPage<SaveSelectPage>()) {
        list->SlotsReloadedEvent.RemoveAll(this);
        list->SlotSubmitEvent.RemoveAll(this);
    }
    if (const auto dropdown = GetPage<SlotDropdownPage>()) {
        dropdown->DeleteEvent.RemoveAll(this);
        dropdown->PlayEvent.RemoveAll(this);
    }
    if (const auto confirmation = GetPage<ConfirmDeleteSavePage>())
        confirmation->DeleteEvent.RemoveAll(this);
    if (const auto outdated = GetPage<OutdatedSavePage>())
        outdated->PlayEvent.RemoveAll(this);
}

void SaveMenuController::OnBegin() {
    MenuController::OnBegin();
    ReloadSlots();
}

void SaveMenuController::ReloadSlots() {
    if (const auto list = GetPage<SaveSelectPage>())
        list->ReloadSlots(_saveLoadService->GetSaves());
}

// Reached directly for a valid save, or from the outdated page's PlayEvent, which bypasses the
// version check. The menu is closed before listeners hear of it.
void SaveMenuController::Play() {
    Close();
    PlayEvent.Raise();
}

void SaveMenuController::OnSlotSubmit(Ref<SaveSlotElement> slot) {
    // Must come first, because IsSaveVersionValid and DeleteSave are given no slot when they are
    // called later.
    _saveLoadService->SetSelectedSlot(slot->SlotIndex());
    const auto dropdown = GetPage<SlotDropdownPage>();
    if (dropdown && GetPage<SaveSelectPage>()) {
        Open(dropdown, false);
        dropdown->Configure(slot);
    }
}

void SaveMenuController::OnPlayPressed() {
    // A save that fails the version check is not refused, only put behind a warning that can still
    // lead to Play; without that page nothing happens.
    if (_saveLoadService->IsSaveVersionValid())
        Play();
    else if (const auto outdated = GetPage<OutdatedSavePage>())
        Open(outdated, false);
}

void SaveMenuController::OnDeletePressed() {
    if (const auto confirmation = GetPage<ConfirmDeleteSavePage>())
        Open(confirmation, false);
}

void SaveMenuController::OnDeleteConfirmed() {
    _saveLoadService->DeleteSave();
    if (const auto courtesy = GetPage<DeletedCourtesyPage>())
        Open(courtesy, true);
}

void SaveMenuController::OnCourtesyDialogClosed() {
    // The reload waits until the courtesy page closes, so the list is not rebuilt while that page
    // is open.
    ReloadSlots();
}

void SaveMenuController::OnDropdownClose() {
    if (const auto list = GetPage<SaveSelectPage>())
        list->OnDropdownClose();
}

void SaveMenuController::OnSlotsReloaded() {
    // Closing and opening again makes the menu start afresh with the reloaded slots.
    Close();
    Open();
}

}
