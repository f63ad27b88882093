/*
 * Turns selection, submission and pointer presses on a level's button into events that carry its
 * level, and dresses the label for the locked, normal or selected state. Activation sets the
 * locked state, and the toggle's change handler recolours the label afterwards.
 */
#include "ui/widgets/LevelButton.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/utilities/Utilities.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view clickSound = "sfx-ui-buttonclick";

}

void LevelButton::Describe(Fields& fields) {
    fields("_levelDef", _levelDef);
    fields("_toggle", _toggle);
    fields("_text", _text);
    fields("_lockedColor", _lockedColor);
    fields("_normalColor", _normalColor);
    fields("_selectedColor", _selectedColor);
    fields.Operation("OnSelectionChanged", this, &LevelButton::OnSelectionChanged);
}

void LevelButton::OnActivated() {
    // Matches by the level's id, so the player data and `_levelDef` must both be in place before
    // activation.
    isUnlocked = Contains(DataManager::Instance()->playerData.levelsUnlocked, _levelDef->id);
    _toggle->SetInteractable(isUnlocked);
    _text->SetText(isUnlocked ? _levelDef->displayName : "LOCKED");
    _text->SetColor(isUnlocked ? _normalColor : _lockedColor);
}

void LevelButton::OnSelectionChanged(bool) {
    // Asks the toggle for its state and ignores the argument.
    _text->SetColor(_toggle->IsOn() ? _selectedColor : _normalColor);
}

void LevelButton::OnSubmit(const EventData&) {
    SubmitEvent.Raise(_levelDef);
    AudioManager::Instance()->Play(clickSound);
}

void LevelButton::OnSelect(const EventData&) {
    _toggle->SetIsOn(true);
    SelectEvent.Raise(_levelDef);
    AudioManager::Instance()->Play(clickSound);
}

void LevelButton::OnPointerDown(const PointerEventData&) {
    // Raised a frame later, so listeners run after the handling of this press is over.
    Utilities::WaitOneFrame(this, [this] { SubmitEvent.Raise(_levelDef); });
}

}
