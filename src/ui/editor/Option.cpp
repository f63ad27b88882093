#include "ui/editor/Option.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove::UI::CharacterEditor {

using namespace Engine;

namespace {

constexpr float activeFrameAlpha = 0.5f;
constexpr float inactiveFrameAlpha = 0.2f;
constexpr float lockNoteSeconds = 3;

}

void Option::Describe(Fields& fields) {
    fields("IsLocked", isLocked);
    fields("IsAlwaysUnlocked", isAlwaysUnlocked);
    fields("_toggle", _toggle);
    fields("_selectionImage", _selectionImage);
    fields("_lock", _lock);
    fields("_activeSprite", _activeSprite);
    fields("_selectedSprite", _selectedSprite);
    fields("_lockNote", _lockNote);
    fields.Operation("OnOptionValueChanged", this, &Option::OnOptionValueChanged);
}

void Option::OnCreated() {
    _toggle->focusWhileDisabled = true;
}

void Option::OnActivated() {
    _toggle->SetEnabled(true);
    if (_lockNote)
        _lockNote->SetActive(false);
    CheckLockedState();
}

void Option::OnPointerClick(const PointerEventData&) {
    ExplainLock();
}

void Option::OnSubmit(const EventData&) {
    ExplainLock();
}

void Option::OnSelect(const EventData& eventData) {
    if (!isLocked)
        return;
    // The toggle is switched off and hears nothing: the frame round it shows the focus all the same.
    _toggle->RefreshLook();
    // A click says it by itself; the keys have only the focus to go by.
    if (!eventData.byPointer)
        ShowLockNote(true);
}

void Option::OnDeselect(const EventData&) {
    if (!isLocked)
        return;
    _toggle->RefreshLook();
    ShowLockNote(false);
}

void Option::OnMove(const MoveEventData& eventData) {
    // An open option's toggle moves the focus itself.
    if (!isLocked)
        return;
    if (const Ref<Selectable> next = _toggle->Neighbour(eventData.direction))
        next->Select();
}

void Option::ExplainLock() {
    if (!isLocked)
        return;
    AudioManager::Instance()->Play("sfx-ui-buttondisabled");
    if (!_lockNote)
        return;
    ShowLockNote(true);
    // Focused by the keys, the note stays until the focus moves on.
    const EventSystem& events = EventSystem::Current();
    if (events.Selected() != &Owner() || events.SelectedByPointer())
        lockNoteTimer = StartRoutine(HideLockNoteLater());
}

void Option::ShowLockNote(bool shown) {
    lockNoteTimer.Stop();
    if (!_lockNote)
        return;
    if (shown) {
        HideOtherLockNotes();
        PlaceLockNote();
    }
    _lockNote->SetActive(shown);
}

void Option::HideOtherLockNotes() {
    // All the notes of a page go to the same place above its top row: one at a time, or they lie on one another.
    const Ref<SceneObject> row = Owner().Parent();
    const Ref<SceneObject> page = row ? row->Parent() : nullptr;
    if (!page)
        return;
    for (const Ref<Option>& other : page->GetComponentsInChildren<Option>())
        if (other != this && other->_lockNote && other->_lockNote->ActiveSelf())
            other->ShowLockNote(false);
}

void Option::PlaceLockNote() {
    // Beside the card it would hide the options of its own row or of the next: it goes above the page's top row, as
    // near over the card as the page allows.
    constexpr float gapInNotes = 0.1f;
    const Ref<SceneObject> row = Owner().Parent();
    const Ref<SceneObject> page = row ? row->Parent() : nullptr;
    const Ref<SceneObject> topRow =
        page ? FirstWhere(page->Children(), [](const Ref<SceneObject>& each) { return each->ActiveSelf(); }) : nullptr;
    if (!topRow)
        return;
    RectTransform& note = RectTransform::Of(*_lockNote);
    const Vec2 half = note.ScreenRect().Size() / 2.0f;
    const Rect pageBox = RectTransform::Of(*page).ScreenRect();
    const float x = RectTransform::Of(Owner()).ScreenRect().Center().x;
    const Vec2 centre{std::clamp(x, pageBox.min.x + half.x, std::max(pageBox.min.x + half.x, pageBox.max.x - half.x)),
                      RectTransform::Of(*topRow).ScreenRect().max.y + half.y * (1 + 2 * gapInNotes)};
    if (const std::optional<Vec3> world = note.ScreenToWorld(centre))
        _lockNote->SetPosition(*world);
}

Routine Option::HideLockNoteLater() {
    co_await UnscaledSeconds(lockNoteSeconds);
    _lockNote->SetActive(false);
}

bool Option::IsOn() const {
    return _toggle->IsOn();
}

void Option::ApplyLock(bool locked) {
    isLocked = locked;
    _lock->SetActive(locked);
    if (_lockNote && !locked)
        _lockNote->SetActive(false);
    _toggle->SetEnabled(!locked);
}

void Option::OnOptionValueChanged(bool selected) {
    AudioManager::Instance()->Play("sfx-ui-buttonclick");
    if (selected)
        SetSelectionActive();
    else
        SetSelectionInactive();
}

void Option::SetSelectionActive() {
    _selectionImage->SetSprite(_activeSprite);
    SetSelectionNormalAlpha(activeFrameAlpha);
}

void Option::SetSelectionInactive() {
    _selectionImage->SetSprite(_selectedSprite);
    SetSelectionNormalAlpha(inactiveFrameAlpha);
}

void Option::SetSelectionNormalAlpha(float alpha) {
    StateColors colors = _toggle->Colors();
    colors.normal = Color::White().WithAlpha(alpha);
    _toggle->SetColors(colors);
}

}
