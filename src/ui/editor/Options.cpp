/*
 * Works out from the player data whether each kind of option is locked and whether its toggle is
 * on. Option::OnActivated runs CheckLockedState at each activation, and each version applies the
 * lock before it sets the toggle. The player data is only read here.
 */
#include "ui/editor/Options.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/SkillDef.h"
#include "ui/editor/CharacterEditorManager.h"

namespace Brindlecove::UI::CharacterEditor {

using namespace Engine;

void AbilityOption::Describe(Fields& fields) {
    Option::Describe(fields);
    fields("_skill", _skill);
}

void AbilityOption::CheckLockedState() {
    const DataManager& data = *DataManager::Instance();
    ApplyLock(!Contains(data.GetUnlockedSkills(), _skill));
    GetToggle()->SetIsOn(Contains(data.GetSkills(), _skill));
}

void UpgradeOption::Describe(Fields& fields) {
    Option::Describe(fields);
    fields("_attribute", _attribute);
    fields("_text", _text);
}

void UpgradeOption::CheckLockedState() {
    const DataManager& data = *DataManager::Instance();
    // The owned upgrades decide the lock and the text, and those from GetStatUpgrades the toggle,
    // so an option that is off still shows its total.
    const Upgrades owned = Matching(data.GetOwnedStatUpgrades());
    ApplyLock(owned.empty());
    UpdateText(owned);
    GetToggle()->SetIsOn(!Matching(data.GetStatUpgrades()).empty());
}

void UpgradeOption::UpdateText(const Upgrades& upgrades) {
    // Owned upgrades of 5 and 10 percent show as "+15%".
    int percent = 0;
    for (const Ref<StatUpgrade>& upgrade : upgrades)
        percent += upgrade->percent;
    _text->SetText(upgrades.empty() ? "" : fmt::format("+{}%", percent));
}

// Filters its own copy, so the caller's list stays whole. Null entries go too, which lets
// UpdateText dereference each one it is handed from here.
UpgradeOption::Upgrades UpgradeOption::Matching(Upgrades upgrades) const {
    std::erase_if(upgrades,
                  [this](const Ref<StatUpgrade>& upgrade) { return !upgrade || upgrade->attribute != _attribute; });
    return upgrades;
}

void CharacterMapOption::Describe(Fields& fields) {
    Option::Describe(fields);
    fields("characterMap", characterMap);
    fields("compositeGroup", compositeGroup);
    fields("compositionOrderId", compositionOrderId);
    fields("compositionName", compositionName);
    fields("clearsSlot", clearsSlot);
    fields("slotToClear", slotToClear);
    fields("composes", composes);
    fields("reactionAnimation", reactionAnimation);
}

void CharacterMapOption::CheckLockedState() {
    const DataManager& data = *DataManager::Instance();
    const Maps unlocked = data.GetUnlockedCharacterMaps();
    // Without a map of its own an option starts from the lock it already has, so once opened it
    // stays open at later checks. In either case one unlocked map in `composes` is enough to open
    // it.
    const bool ownLock = characterMap ? !IsAlwaysUnlocked() && !Contains(unlocked, characterMap) : IsLocked();
    ApplyLock(ownLock && !ComposesAnyOf(unlocked));
    if (IsWornWith(data.GetSelectedCharacterMaps()))
        GetToggle()->SetIsOn(true);
}

void CharacterMapOption::OnOptionValueChanged(bool selected) {
    Option::OnOptionValueChanged(selected);
    // Shared by all the options and set on switching off as well as on: the last one to change
    // decides.
    CharacterEditorManager::suggestedAnimation = reactionAnimation;
}

bool CharacterMapOption::ComposesAnyOf(const Maps& maps) const {
    return std::ranges::any_of(composes, [&](const Ref<CharacterMapDef>& map) { return Contains(maps, map); });
}

bool CharacterMapOption::IsWornWith(const Maps& selected) const {
    // An option that clears a slot counts as worn while no selected map fills that slot, so with
    // nothing selected it is on.
    if (clearsSlot)
        return std::ranges::none_of(
            selected, [this](const Ref<CharacterMapDef>& map) { return map && map->slot == slotToClear; });
    return characterMap ? Contains(selected, characterMap) : ComposesAnyOf(selected);
}

}
