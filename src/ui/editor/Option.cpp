#include "ui/editor/Option.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove::UI::CharacterEditor {

using namespace Engine;

namespace {

constexpr float activeFrameAlpha = 0.5f;
constexpr float inactiveFrameAlpha = 0.2f;

}

void Option::Describe(Fields& fields) {
    fields("IsLocked", isLocked);
    fields("IsAlwaysUnlocked", isAlwaysUnlocked);
    fields("_toggle", _toggle);
    fields("_selectionImage", _selectionImage);
    fields("_lock", _lock);
    fields("_activeSprite", _activeSprite);
    fields("_selectedSprite", _selectedSprite);
    fields.Operation("OnOptionValueChanged", this, &Option::OnOptionValueChanged);
}

void Option::OnActivated() {
    _toggle->SetEnabled(true);
    CheckLockedState();
}

bool Option::IsOn() const {
    return _toggle->IsOn();
}

void Option::ApplyLock(bool locked) {
    isLocked = locked;
    _lock->SetActive(locked);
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
