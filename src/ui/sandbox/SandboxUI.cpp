/*
 * Runs the sandbox decorating panel: opening it hands input, focus and camera over to the panel,
 * and closing gives them back and saves. A click on a slot chooses an item, the place button takes
 * one from the inventory and raises PlacingItemEvent, and the list and choice are then refreshed.
 * Three flags steer the rest: isOpen, _isInEditMode, which swaps the action map and the pointer
 * actions, and _canPlace, which gates the controls and the cancel action. The order of steps in
 * closing and placing matters, because later steps override or clear what earlier ones set.
 */
#include "ui/sandbox/SandboxUI.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/animation/Tween2D.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "foundation/utilities/Utilities.h"
#include "ui/UIManager.h"
#include "ui/inventory/InventoryButtonElement.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;
using Services::PlayerControlsInputService;

void SandboxUI::Describe(Fields& fields) {
    fields("_uiPoint", _uiPoint);
    fields("_cursorPoint", _cursorPoint);
    fields("_uiClick", _uiClick);
    fields("_cursorClick", _cursorClick);
    fields("_itemContainer", _itemContainer);
    fields("_mainCanvasGroup", _mainCanvasGroup);
    fields("placeButton", placeButton);
    fields("selectedIcon", selectedIcon);
    fields("baseOptions", baseOptions);
    fields("tutorialTitle", tutorialTitle);
    fields("tutorialText", tutorialText);
    fields("_exitButton", _exitButton);
    fields("_editButton", _editButton);
    // Bound to OnCancel, a single function, where CloseSandbox has two overloads. It closes in the
    // ordinary way, with the camera going back to the player.
    fields.Operation("CloseSandbox", this, &SandboxUI::OnCancel);
    fields.Operation("ShowTutorial", this, &SandboxUI::ShowTutorial);
    fields.Operation("OnEditButton", this, &SandboxUI::OnEditButton);
    fields.Operation("PlaceSelectedItem", this, &SandboxUI::PlaceSelectedItem);
    fields.Operation("OnBaseOptionsDeselect", this, &SandboxUI::OnBaseOptionsDeselect);
}

Ref<PlayerControlsInputService> SandboxUI::InputService() const {
    return CharacterInputManager::FindInputService();
}

void SandboxUI::OnActivated() {
    if (const Ref<PlayerControlsInputService> input = InputService()) {
        input->ControlSchemeChangedEvent.Add(this, &SandboxUI::OnSchemeChanged);
        input->DeviceChangedEvent.Add(this, &SandboxUI::OnDeviceChanged);
    }
    _itemContainer->OnItemClicked.Add(this, &SandboxUI::OnSlotClicked);
    _itemContainer->SelectedEvent.Add(this, &SandboxUI::OnSlotSelected);
}

void SandboxUI::OnBegin() {
    // Opening and closing both use this tween without a null check, so neither may run before
    // OnBegin.
    tween = GetComponent<Tween2D>();
    _mainCanvasGroup->SetInteractable(false);
    LockListAndOptions();
}

void SandboxUI::OnDeactivated() {
    if (const Ref<PlayerControlsInputService> input = InputService()) {
        input->ControlSchemeChangedEvent.RemoveAll(this);
        input->DeviceChangedEvent.RemoveAll(this);
        // This handler is added by SetMainControlsActive, not by OnActivated. Without the removal,
        // a panel deactivated while open would still be called on cancel.
        input->UICancelEvent.RemoveAll(this);
    }
    _itemContainer->OnItemClicked.RemoveAll(this);
    _itemContainer->SelectedEvent.RemoveAll(this);
}

void SandboxUI::OpenSandbox() {
    isOpen = true;
    InputService()->SetCurrentActionMap(InputService()->Controls().UI());
    OnSchemeChanged(InputService()->CurrentControlScheme());
    SetMainControlsActive(true);
    _itemContainer->CanvasGroup()->SetInteractable(true);
    ShowChosenItem(false);
    tween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::LastRecorded, 0);
    CharacterInputManager::Instance()->AddInputHideRequest(this);
    FrameSandbox();
    UIOpenedEvent.Raise();
    // By the next frame the handlers of UIOpenedEvent have run, so buttons they may have put in
    // the list can be selected.
    Utilities::WaitOneFrame(this, [this] { SelectFirstSlot(); });
}

void SandboxUI::CloseSandbox(bool skipCamera) {
    // Cleared before edit mode ends, because SetIsInEditMode selects the first slot while the
    // panel is open. Leaving edit mode also switches to the UI action map and unlocks the list, so
    // the player's action map and the lock must be set after it.
    isOpen = false;
    SetIsInEditMode(false);
    InputService()->SetCurrentActionMap(InputService()->Controls().PlayerCharacter());
    SetMainControlsActive(false);
    LockListAndOptions();
    ShowChosenItem(false);
    tween->StartTween(Tween2D::TweenDirection::Reversed, Tween2D::TweenFrom::LastRecorded, 1);
    // ShowTutorial skips this part: the hide request stays until OnTutorialClosed removes it, and
    // the camera keeps framing the sandbox behind the message.
    if (!skipCamera) {
        CharacterInputManager::Instance()->RemoveInputHideRequest(this);
        FollowPlayer();
    }
    UIClosedEvent.Raise();
    // The placed and remaining items go into the player data first; saving in the other order
    // would write the data without them.
    InventoryManager::Instance()->SaveDeployablesToData();
    DataManager::Instance()->SavePlayerData();
}

// A scene without the camera marker leaves the camera untouched.
void SandboxUI::FrameSandbox() {
    constexpr float offsetForPanel = 11;
    constexpr float widestScale = 17;
    constexpr float scaleStep = 3.5f;

    Vec2 marker;
    if (!SceneManager::Instance()->TryGetPositionByLabel("PM_SandboxCamera", marker))
        return;
    if (!cam)
        cam = FindComponent<CameraController2D>();
    // In whole numbers: a screen is either ordinary or at least twice as wide as high.
    const auto ratio = static_cast<float>(std::max(Screen::Width() / Screen::Height(), 1));
    // At 1920 by 1080 the ratio is 1, which gives an offset of 11 and a scale of 13.5. At 2560 by
    // 1080 it is 2, which gives 5.5 and 10. A portrait screen divides to 0 and is raised to 1,
    // which also avoids a division by zero.
    cam->SetScrollTarget(marker + Vec2(offsetForPanel / ratio, 0));
    cam->CameraScrollTo = CameraController2D::ScrollTo::Position;
    cam->SetTargetScale(widestScale - scaleStep * ratio);
}

// The camera is looked up only by FrameSandbox, so while it is null this panel has not moved it
// and there is nothing to undo.
void SandboxUI::FollowPlayer() {
    constexpr float walkingScale = 5;
    if (!cam)
        return;
    cam->SetTargetScrollTransform(EntityManager::Instance()->playerCharacter->Owner());
    cam->SetTargetScale(walkingScale);
    cam->CameraScrollTo = CameraController2D::ScrollTo::FollowTarget;
}

void SandboxUI::ShowTutorial() {
    CloseSandbox(true);
    const std::string message = ReplaceAll(tutorialText, "\\n", "\n");
    UIManager::Instance()->notifications->NewMessage(tutorialTitle, message)->Add(this, &SandboxUI::OnTutorialClosed);
}

void SandboxUI::OnTutorialClosed() {
    // Balances the request that the tutorial's close left in place; OpenSandbox adds its own a
    // frame later.
    CharacterInputManager::Instance()->RemoveInputHideRequest(this);
    Utilities::WaitOneFrame(this, [this] { OpenSandbox(); });
}

// The exchange stores the new value even while the panel is closed, but the controls follow only a
// real change while it is open. Going to false also detaches the cancel action, so the player
// cannot back out with props overlapping.
void SandboxUI::SetCanPlace(bool canPlace) {
    // An area also reports while its scene begins, which must not wake a closed panel.
    if (std::exchange(_canPlace, canPlace) != canPlace && isOpen)
        SetMainControlsActive(canPlace);
}

void SandboxUI::SetMainControlsActive(bool active) {
    _mainCanvasGroup->SetInteractable(active);
    // Removing before adding keeps a single subscription. Opening the panel and a later
    // SetCanPlace(true) both come here, and two handlers would close and save twice for one press.
    InputService()->UICancelEvent.RemoveAll(this);
    if (active)
        InputService()->UICancelEvent.Add(this, &SandboxUI::OnCancel);
}

void SandboxUI::LockListAndOptions() {
    _itemContainer->CanvasGroup()->SetInteractable(false);
    baseOptions->SetInteractable(false);
}

void SandboxUI::SetIsInEditMode(bool isInEditMode) {
    // Asking for the mode already in force changes nothing, so closing outside edit mode leaves
    // the action map and the selection alone.
    if (std::exchange(_isInEditMode, isInEditMode) == isInEditMode)
        return;
    PlayerControlsInputService& input = *InputService();
    if (isInEditMode)
        input.SetCurrentActionMap(input.Controls().UICursor());
    else
        input.SetCurrentActionMap(input.Controls().UI());

    EventSystem& events = EventSystem::Current();
    // The pointer actions have to change together with the action map above, so that the event
    // system reads the cursor in edit mode and the ordinary pointer outside it.
    events.SetPointAction(isInEditMode ? _cursorPoint : _uiPoint);
    events.SetClickAction(isInEditMode ? _cursorClick : _uiClick);
    ExtensionMethods::Text(*_editButton)->SetText(isInEditMode ? "Stop Edit" : "Edit Grid");
    if (isInEditMode) {
        // With the list locked and nothing selected, input meant for the cursor does not also work
        // the list.
        LockListAndOptions();
        events.SetSelected(nullptr);
    } else {
        _itemContainer->CanvasGroup()->SetInteractable(true);
        // The keys and a gamepad go on from the list, which would otherwise show no focus.
        if (isOpen)
            SelectFirstSlot();
    }
}

// The scheme passed in is not read; the state comes from the input service, which is why
// OnDeviceChanged can pass an empty one. Without an icon set, both buttons stay as they are. The
// edit button remains visible during edit mode on any device, since it is also the way to stop
// editing.
void SandboxUI::OnSchemeChanged(const InputControlScheme&) {
    const PlayerControlsInputService& input = *InputService();
    const Services::UIButtonIconSet* icons = input.CurrentButtonIcons();
    if (!icons)
        return;
    _exitButton->GetImage()->SetSprite(icons->Cancel().primary);
    // The keys move props as a gamepad does; a mouse and a finger drag them.
    _editButton->Owner().SetActive(_isInEditMode || input.IsKeysOrGamepadInUse());
}

void SandboxUI::SelectFirstSlot() {
    // An empty list leaves the selection as it was.
    if (!_itemContainer->inventoryButtonObjects.empty())
        EventSystem::Current().SetSelected(_itemContainer->inventoryButtonObjects.front());
}

void SandboxUI::OnSlotSelected(UI::InventoryButtonElement& slotButton) {
    // Remembered so that OnBaseOptionsDeselect can return to the button the player came from.
    SelectedInventoryButton = slotButton.button;
}

void SandboxUI::OnSlotClicked(const ItemSlot& slot) {
    // Because this points at the container's slot and is not a copy, the refresh after placing
    // sees the reduced stack. It is valid only as long as the container keeps that slot where it
    // is.
    SelectedSlot = &slot;
    RefreshSlotSelection();
    // Comes after the refresh, which is what activates the place button.
    EventSystem::Current().SetSelected(placeButton);
}

void SandboxUI::OnBaseOptionsDeselect() {
    Utilities::WaitOneFrame(this, [this] {
        // Placing an item replaces the list's buttons.
        if (SelectedInventoryButton)
            SelectedInventoryButton->Select();
    });
}

void SandboxUI::ShowChosenItem(bool show) {
    selectedIcon->SetActive(show);
    // While placing is not allowed, a chosen item shows its icon without the button.
    placeButton->SetActive(show && _canPlace);
}

void SandboxUI::RefreshSlotSelection() {
    // No slot clicked yet and a slot that has run out are treated alike: the choice is cleared and
    // the options are hidden.
    const bool holdsItem = SelectedSlot && !ItemContainer::IsSlotEmpty(*SelectedSlot);
    // An item that is not deployable also gives null here, and PlaceSelectedItem then does
    // nothing.
    selectedItem = holdsItem ? SelectedSlot->itemDef.As<DeployableItemDef>() : nullptr;
    if (holdsItem) {
        ExtensionMethods::SetVisible(*baseOptions, true);
        selectedIcon->GetComponent<Image>()->SetSprite(SelectedSlot->itemDef->icon);
    }
    baseOptions->SetInteractable(holdsItem);
    ShowChosenItem(holdsItem);
}

void SandboxUI::PlaceSelectedItem() {
    if (!selectedItem)
        return;
    const auto deployables = InventoryManager::Instance()->deployablesInventory;
    deployables->RemoveItemAmount(selectedItem, 1);
    AudioManager::Instance()->Play("sfx-sandboxpickingexistingitem");
    // Raised before the refresh, which clears selectedItem when the last one has gone. From a
    // stack of 1 the slot is now empty and the options disappear; from a stack of 3, two remain
    // and the item stays chosen.
    PlacingItemEvent.Raise(selectedItem);
    _itemContainer->UpdateItemContainer(deployables);
    RefreshSlotSelection();

    if (InputService()->CurrentDeviceIs<Gamepad>() || InputService()->CurrentDeviceIs<Keyboard>()) {
        // Keys and a gamepad go straight to the cursor to move the new prop. SetIsInEditMode
        // clears the selection only on a change of mode, so clearing it here covers a panel that
        // is already in edit mode.
        EventSystem::Current().SetSelected(nullptr);
        SetIsInEditMode(true);
    }
}

}
