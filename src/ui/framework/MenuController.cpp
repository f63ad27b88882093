#include "ui/framework/MenuController.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/input/PlayerControlsInputService.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void MenuController::Describe(Fields& fields) {
    fields("_inputService", _inputService);
    fields("_pages", _pages);
    fields.Operation("Open", this, static_cast<void (MenuController::*)()>(&MenuController::Open));
    fields.Operation("Back", this, &MenuController::Back);
    fields.Operation("Close", this, &MenuController::Close);
}

void MenuController::OnCreated() {
    constexpr Color dimmed{0, 0, 0, 0.5f};
    Background = GetComponent<Image>();
    if (!Background) {
        Background = Owner().AddComponent<Image>();
        Background->SetColor(dimmed);
    }
}

void MenuController::OnActivated() {
    SubscribeEvents();
    if (holdsInput) {
        _inputService->HoldForMenu(this, _inputService->Controls().UI());
        _inputService->UICancelEvent.Add(this, &MenuController::Back);
    }
    _inputService->ControlSchemeChangedEvent.Add(this, &MenuController::ApplyButtonIcons);
}

void MenuController::OnBegin() {
    Stack.clear();
    Background->SetEnabled(false);
    for (const Ref<UIElement>& page : _pages)
        page->Initialize();
}

void MenuController::OnDeactivated() {
    UnsubscribeEvents();
    _inputService->ControlSchemeChangedEvent.Remove(this, &MenuController::ApplyButtonIcons);
    _inputService->UICancelEvent.Remove(this, &MenuController::Back);
    // A menu that goes away open, with its scene, must not keep the input from everyone else.
    if (holdsInput)
        _inputService->LetGoForMenu(this);
}

void MenuController::Open() {
    if (IsOpen())
        return;
    const Ref<SceneObject> selected = EventSystem::Current().Selected();
    Stack.emplace_back(_pages.at(0))->Show();
    TakeOver(selected);
}

void MenuController::Open(const Ref<UIElement>& page, bool hidePrev) {
    if (page->Owner().ActiveInHierarchy())
        return;
    if (!IsOpen())
        TakeOver(EventSystem::Current().Selected());
    else if (hidePrev)
        Stack.back()->Hide(false);
    Stack.emplace_back(page)->Show();
}

void MenuController::StepBack(bool force) {
    if (!IsOpen())
        return;
    HideTopPage(force);
    if (!IsOpen())
        return GiveBack();
    const Ref<UIElement> top = Stack.back();
    EventSystem::Current().SetSelected(top->SelectedObject);
    if (!top->Owner().ActiveInHierarchy())
        top->Show();
}

void MenuController::Close() {
    while (IsOpen())
        HideTopPage(true);
    GiveBack();
}

void MenuController::HideTopPage(bool force) {
    const Ref<UIElement> top = Stack.back();
    Stack.pop_back();
    top->Hide(force);
}

void MenuController::TakeOver(const Ref<SceneObject>& selected) {
    Background->SetEnabled(true);
    // A page opened by the close handler of the last one must not take its own menu's map and selection as those found.
    if (!std::exchange(holdsInput, true)) {
        PrevActionMap = _inputService->CurrentActionMap();
        selectionFound = selected;
    }
    _inputService->HoldForMenu(this, _inputService->Controls().UI());
    MenuOpenedEvent.Raise();
    ApplyButtonIcons();
    _inputService->UICancelEvent.Remove(this, &MenuController::Back);
    _inputService->UICancelEvent.Add(this, &MenuController::Back);
}

void MenuController::GiveBack() {
    if (!holdsInput)
        return;
    MenuClosedEvent.Raise();
    if (IsOpen() || !std::exchange(holdsInput, false))
        return;
    Background->SetEnabled(false);
    // The map comes back only when no other menu is open, and it is the one last asked for while the menus were open.
    _inputService->LetGoForMenu(this);
    _inputService->UICancelEvent.Remove(this, &MenuController::Back);
    RestoreSelection();
}

void MenuController::RestoreSelection() {
    // Hiding the last page cleared the selection. Over a page that stays, such as the character editor's, keys and
    // gamepads would have nothing left to move.
    EventSystem& events = EventSystem::Current();
    if (!events.Selected() && selectionFound && selectionFound->ActiveInHierarchy() &&
        CanvasGroup::StateOf(*selectionFound).interactable)
        events.SetSelected(selectionFound);
    selectionFound = nullptr;
}

void MenuController::ApplyButtonIcons() {
    if (const auto* icons = _inputService->CurrentButtonIcons()) {
        for (const Ref<UIElement>& page : _pages)
            page->SetButtonIcons(*icons);
    }
}

void MenuController::ReportMissingPage(std::string_view type) {
    Log::Error("no page of type {} found", type);
}

}
