/*
 * Keeps the HUD in step with the player's input through two separate states. Being in use runs
 * from `Show` to `Hide`, and within it `OnFrame` and `OnInputShown` follow the input's hidden
 * state by changing the canvas groups' alpha. Being locked follows the current action map through
 * `OnActionMapChanged` and decides whether the main group is interactable and whether the pause
 * action is listened to. `OnActivated` must have fetched `inputService` before showing, locking or
 * unlocking, since these use it unchecked. The rect queries read the same alpha, so they report
 * nothing for a hidden HUD.
 */
#include "ui/hud/OnScreenControlsSystem.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "ui/UIManager.h"
#include "ui/hud/LifeBar.h"
#include "ui/hud/Prompt.h"
#include "ui/inventory/HotbarController.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view pauseSound = "sfx-ui-buttondisabled";
constexpr float inactiveIconAlpha = 0.5f;

// Keeps the current picture when given none. A real sprite also makes the image a raycast target,
// so that it catches presses from then on.
void ShowIcon(Image& icon, const Ref<Sprite>& sprite) {
    if (!sprite)
        return;
    icon.SetSprite(sprite);
    icon.raycastTarget = true;
}

}

void OnScreenControlsSystem::ControlIcons::Describe(Fields& fields) {
    fields("_context", _context);
    fields("_switchSkill", _switchSkill);
    fields("_skillAction", _skillAction);
}

// A control whose primary picture is missing from the set has its prompt object switched off; a
// later set that has one switches it on again.
void OnScreenControlsSystem::ControlIcons::SetIcons(const Services::UIButtonIconSet& icons) const {
    ShowPrompt(*_context, icons.ContextAction().primary);
    ShowPrompt(*_switchSkill, icons.SwitchSkill().primary);
    ShowPrompt(*_skillAction, icons.SkillAction().primary);
}

void OnScreenControlsSystem::Describe(Fields& fields) {
    fields("_canvasGroup", _canvasGroup);
    fields("actionIcon", actionIcon);
    fields("switchIcon", switchIcon);
    fields("skillIcon", skillIcon);
    fields("hotbarUI", hotbarUI);
    fields("lifeBar", lifeBar);
    fields("joystick", joystick);
    fields("noActionSprite", noActionSprite);
    fields("attackSprite", attackSprite);
    fields("hotbarExpand", hotbarExpand);
    fields("_hotbarCanvasGroup", _hotbarCanvasGroup);
    fields("_saveButton", _saveButton);
    fields("_controlIcons", _controlIcons);
    fields("_pauseMenu", _pauseMenu);
    fields.Operation("Pause", this, &OnScreenControlsSystem::Pause);
    fields.Operation("Save", this, &OnScreenControlsSystem::Save);
}

// No listener for the pause action is added here: that waits for `Unlock`, as the system starts
// out locked.
void OnScreenControlsSystem::OnActivated() {
    inputService = CharacterInputManager::Instance()->InputService();
    CharacterInputManager::Instance()->InputShownEvent.Add(this, &OnScreenControlsSystem::OnInputShown);
    if (_pauseMenu)
        _pauseMenu->MenuClosedEvent.Add(this, &OnScreenControlsSystem::Unpause);
    inputService->ActionMapChangedEvent.Add(this, &OnScreenControlsSystem::OnActionMapChanged);
    inputService->ControlSchemeChangedEvent.Add(this, &OnScreenControlsSystem::OnControlSchemeChange);
}

void OnScreenControlsSystem::OnDeactivated() {
    if (_pauseMenu)
        _pauseMenu->MenuClosedEvent.RemoveAll(this);
    inputService->ActionMapChangedEvent.RemoveAll(this);
    inputService->ControlSchemeChangedEvent.RemoveAll(this);
    // Added by `Unlock` rather than on activation, so it is still there if the system goes while
    // unlocked.
    inputService->PauseEvent.RemoveAll(this);
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance())
        input->InputShownEvent.RemoveAll(this);
}

void OnScreenControlsSystem::OnFrame() {
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    if (!isInUse || !input)
        return;
    // The alpha stands for shown or hidden, and is compared exactly: a group at 0.5 would be left
    // alone by both branches. Hiding goes through `SetVisible` and not `Hide`, which would clear
    // `isInUse` and keep the HUD from coming back with the input.
    if (!input->IsInputHidden() && _canvasGroup->Alpha() == 0)
        Show();
    else if (input->IsInputHidden() && _canvasGroup->Alpha() == 1)
        SetVisible(false);
}

// The input comes back in the middle of a frame, often after this system has looked in it, and a finger put down in the
// next frame would otherwise fall through the hidden controls onto the world.
void OnScreenControlsSystem::OnInputShown() {
    if (isInUse && _canvasGroup->Alpha() == 0)
        Show();
}

std::vector<Rect> OnScreenControlsSystem::ButtonRects() const {
    std::vector<Rect> rects;
    if (!_canvasGroup || _canvasGroup->Alpha() <= 0)
        return rects;
    for (const char* path : {"Controls/Action", "Controls/Skill", "Controls/Switch", "Controls/Save", "Controls/Pause",
                             "Controls/Stick"}) {
        // The paths are relative to this object. One that finds nothing is skipped silently, so
        // renaming or moving a button in the scene drops its rect from the result.
        const Ref<SceneObject> button = Owner().Find(path);
        if (button && button->ActiveInHierarchy())
            rects.push_back(RectTransform::Of(*button).ScreenRect());
    }
    // The bag belongs to the hotbar, which has a canvas group of its own, so that group's alpha
    // has to be above 0 as well as the main one's.
    const Ref<SceneObject> bag = Owner().Find("Hotbar/Bag");
    if (bag && bag->ActiveInHierarchy() && _hotbarCanvasGroup && _hotbarCanvasGroup->Alpha() > 0)
        rects.push_back(RectTransform::Of(*bag).ScreenRect());
    return rects;
}

// Inactive panels are passed over one by one. Of the canvas groups below the main one, just the
// panel's own is looked at, not that of a parent in between.
std::vector<Rect> OnScreenControlsSystem::PanelRects() const {
    std::vector<Rect> rects;
    if (!_canvasGroup || _canvasGroup->Alpha() <= 0)
        return rects;
    for (const char* path : {"Controls/Status/Life", "Controls/Status/Life/Heart", "Controls/Status/Coins",
                             "Controls/Status/Coins/Coin", "Controls/Objective", "Controls/Region"}) {
        const Ref<SceneObject> panel = Owner().Find(path);
        if (!panel || !panel->ActiveInHierarchy())
            continue;
        // The objective's banner is see-through while no objective is shown.
        if (const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>(); group && group->Alpha() <= 0)
            continue;
        rects.push_back(RectTransform::Of(*panel).ScreenRect());
    }
    return rects;
}

void OnScreenControlsSystem::Show() {
    isInUse = true;
    SetVisible(true);
    // Brings the prompts and the stick up to date, because activation subscribes to scheme changes
    // without applying the current scheme.
    OnControlSchemeChange();
}

void OnScreenControlsSystem::Hide() {
    isInUse = false;
    SetVisible(false);
}

void OnScreenControlsSystem::Refresh() {
    throw std::logic_error("the on-screen controls cannot be refreshed");
}

// The lock is applied last, so that showing a locked HUD leaves its buttons dead whatever the
// helper has set on the group.
void OnScreenControlsSystem::SetVisible(bool visible) {
    ExtensionMethods::SetVisible(*_canvasGroup, visible);
    ExtensionMethods::SetVisible(*_hotbarCanvasGroup, visible);
    if (isLocked)
        _canvasGroup->SetInteractable(false);
}

void OnScreenControlsSystem::Lock() {
    isLocked = true;
    inputService->PauseEvent.RemoveAll(this);
    _canvasGroup->SetInteractable(false);
}

void OnScreenControlsSystem::Unlock() {
    isLocked = false;
    // Removing first keeps a single subscription. Going from the player's map to the camera's
    // unlocks twice in a row, and with two listeners one press would run `Pause` twice.
    inputService->PauseEvent.RemoveAll(this);
    inputService->PauseEvent.Add(this, &OnScreenControlsSystem::Pause);
    _canvasGroup->SetInteractable(true);
}

void OnScreenControlsSystem::OnActionMapChanged(InputActionMap* map) {
    PlayerControls& controls = inputService->Controls();
    // `Show` does not unlock by itself: the HUD has to be in use when the map changes, or it stays
    // locked until the next change or a direct call to `Unlock`.
    if (isInUse && (map == controls.PlayerCharacter() || map == controls.Camera()))
        Unlock();
    else
        Lock();
}

void OnScreenControlsSystem::OnControlSchemeChange() {
    // On a desktop the on-screen controls count as the keyboard, which would take the stick from under the thumb.
    if (inputService->CurrentDeviceIs<Services::PlayerControlsInputService::TouchSimulatedGamepad>())
        return;
    const InputControlScheme& scheme = inputService->CurrentControlScheme();
    // Without an icon set for the current device, both the prompts and the stick stay as they
    // were.
    if (const Services::UIButtonIconSet* icons = inputService->CurrentButtonIcons()) {
        _controlIcons.SetIcons(*icons);
        joystick->SetActive(scheme.name == inputService->Controls().TouchScheme().name);
    }
}

void OnScreenControlsSystem::Pause() {
    // The fades of a scene change and of a revival run on game time: paused, they would never end, and the black
    // screen would lie over the menu, out of reach of the keys, the pointer and the thumb.
    if (SceneManager::Instance() && SceneManager::Instance()->IsFading())
        return;
    // Game time stands still until the pause menu's closed event runs `Unpause`.
    Time::SetScale(0);
    _pauseMenu->Open();
    AudioManager::Instance()->Play(pauseSound);
}

void OnScreenControlsSystem::Unpause() {
    // Goes back to normal speed, not to whatever scale was in force before the pause.
    Time::SetScale(1);
    AudioManager::Instance()->Play(pauseSound);
}

void OnScreenControlsSystem::Save() {
    // The notice appears only when the save reports success.
    if (DataManager::Instance()->SavePlayerData())
        UIManager::Instance()->notifications->Saving();
}

void OnScreenControlsSystem::BindHotbarToControls() {
    // The flag is read and set in one step, so a second call adds nothing. The listener is the
    // input manager, not this system, and `OnDeactivated` leaves it in place; as the flag stays
    // set too, activating again does not double it.
    if (!std::exchange(_hotbarControlBinded, true))
        hotbarUI->OnItemClicked.Add(CharacterInputManager::Instance().Get(), &CharacterInputManager::TryUseItem);
}

void OnScreenControlsSystem::ExpandHotbar() {
    hotbarExpand->Expand();
}

void OnScreenControlsSystem::ExpandHotbarOn(const Ref<ItemDef>& item) {
    hotbarUI->HighlightInventoryButton(item, true);
    hotbarExpand->ExpandOn(item);
}

void OnScreenControlsSystem::ShrinkHotbar() {
    if (!UIManager::Instance()->IsMenuOpen())
        hotbarExpand->Shrink();
}

void OnScreenControlsSystem::SetActionIcon() {
    // For any context besides these two, the picture last given to the other overload stays. The
    // sprite is set directly here, without touching whether the icon catches presses.
    const CharacterActionContext context = CharacterInputManager::Instance()->currentActionContext;
    if (context == CharacterActionContext::Attack)
        actionIcon->SetSprite(attackSprite);
    else if (context == CharacterActionContext::None)
        actionIcon->SetSprite(noActionSprite);
}

void OnScreenControlsSystem::SetActionIcon(const Ref<Sprite>& sprite) {
    ShowIcon(*actionIcon, sprite);
}

void OnScreenControlsSystem::SetSkillIcon(const Ref<Sprite>& sprite) {
    ShowIcon(*skillIcon, sprite);
}

// Changes the look alone: the icons are drawn at half opacity, and whether they can be pressed
// stays as it was.
void OnScreenControlsSystem::ShowActionAndSwitchIconsInactive() {
    actionIcon->SetAlpha(inactiveIconAlpha);
    switchIcon->SetAlpha(inactiveIconAlpha);
}

void OnScreenControlsSystem::ShowActionAndSwitchIconsActive() {
    actionIcon->SetAlpha(1);
    switchIcon->SetAlpha(1);
}

}
