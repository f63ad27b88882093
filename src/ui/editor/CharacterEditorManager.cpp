/*
 * Runs the character editor: it gathers the options beneath it, links them for keys and gamepads,
 * and turns their toggles into player data and a live preview. `OnActivated` fetches the input
 * service and must come before `OnBegin`, which uses it, builds the preview and then connects the
 * toggles. A changed toggle calls one of `UpdateCharacter`, `AddAbilities` or `ApplyUpgrades`, and
 * each of these goes through its whole list of options instead of being told which one changed.
 * Input events drive the tabs, the button icons and the exit confirmation.
 */
#include "ui/editor/CharacterEditorManager.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/outfits/CharacterMapResolver.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "ui/editor/Options.h"
#include "ui/hud/Prompt.h"
#include "ui/pause/ExitPages.h"

namespace Brindlecove::UI::CharacterEditor {

using namespace Engine;

void CharacterEditorManager::Describe(Fields& fields) {
    fields("playerDef", playerDef);
    fields("rigPosition", rigPosition);
    fields("_confirmExitPage", _confirmExitPage);
    fields("_tabs", _tabs);
    fields("_tabLeftIcon", _tabLeftIcon);
    fields("_tabRightIcon", _tabRightIcon);
    fields.Operation("Save", this, &CharacterEditorManager::Save);
    fields.Operation("OnUICancel", this, &CharacterEditorManager::OnUICancel);
}

// On the first activation the option lists are still empty, so `SelectFirstOption` does nothing
// and `OnBegin` repeats it; on later ones it puts the selection back on the first option.
void CharacterEditorManager::OnActivated() {
    inputService = CharacterInputManager::Instance()->InputService();
    inputService->UICancelEvent.Add(this, &CharacterEditorManager::OnUICancel);
    inputService->TabLeftEvent.Add(this, &CharacterEditorManager::OnTabLeft);
    inputService->TabRightEvent.Add(this, &CharacterEditorManager::OnTabRight);
    inputService->ControlSchemeChangedEvent.Add(this, &CharacterEditorManager::OnControlSchemeChange);
    SelectFirstOption();
    // Called directly because the event reports only changes, and the icons have to fit the scheme
    // already in use.
    OnControlSchemeChange();
}

// Matches the subscriptions of `OnActivated` one for one; without it, each new activation would
// add the handlers a second time.
void CharacterEditorManager::OnDeactivated() {
    inputService->UICancelEvent.RemoveAll(this);
    inputService->TabLeftEvent.RemoveAll(this);
    inputService->TabRightEvent.RemoveAll(this);
    inputService->ControlSchemeChangedEvent.RemoveAll(this);
}

void CharacterEditorManager::OnBegin() {
    inputService->SetCurrentActionMap(inputService->Controls().UI());
    OnControlSchemeChange();
    if (_confirmExitPage)
        _confirmExitPage->Initialize();
    // The preview comes before the toggles are connected, since `UpdateCharacter` needs the
    // resolver and the animator found here.
    CreatePreview();

    characterMapOptions = Owner().GetComponentsInChildren<CharacterMapOption>();
    upgradeOptions = Owner().GetComponentsInChildren<UpgradeOption>();
    abilityOptions = Owner().GetComponentsInChildren<AbilityOption>();
    SelectFirstOption();
    Connect(upgradeOptions, &CharacterEditorManager::ApplyUpgrades);
    Connect(abilityOptions, &CharacterEditorManager::AddAbilities);
    Connect(characterMapOptions, &CharacterEditorManager::UpdateCharacter);
    LinkRows();
}

void CharacterEditorManager::CreatePreview() {
    constexpr float previewScale = 0.75f;
    const Ref<SceneObject> rig = EntityManager::Instance()->CreateCharacterRig(
        playerDef, DataManager::Instance()->GetSelectedCharacterMaps(), 1, false);
    rig->SetParent(rigPosition, Keep::LocalTransform);
    rig->SetLocalPosition(Vec3(0));
    // Scales relative to the rig's own size: a local scale of 2 becomes 1.5.
    rig->SetLocalScale(rig->LocalScale() * previewScale);
    characterMapResolver = rig->GetComponentInChildren<CharacterMapResolver>();
    // Starts the list empty; `UpdateCharacter` fills it from the options that are on.
    characterMapResolver->characterMaps.clear();
    rigAnimator = rig->GetComponentInChildren<Animator>();
    rigAnimator->Play("idle");
}

template <class T>
void CharacterEditorManager::Connect(const std::vector<Ref<T>>& options, void (CharacterEditorManager::*handler)()) {
    for (const Ref<T>& option : options) {
        // The lock state is refreshed before it is read, and before the handler is attached. A
        // locked option gets no handler, and as this runs once from `OnBegin`, one that is
        // unlocked later is not connected by it.
        option->CheckLockedState();
        if (!option->IsLocked())
            option->GetToggle()->onValueChanged.Add(this, handler);
    }
}

void CharacterEditorManager::LinkRows() {
    // A row is an object of options side by side, and a page holds its rows from the top down. The arrows go along a
    // row to the next option, padlocked ones included so that their notes are read, and stop at its end, and up or
    // down to the nearest option of the next row; above the first row and below the last, as the content says or else
    // to the nearest control that way.
    struct Row {
        Ref<SceneObject> object;
        /// By place in the row.
        std::vector<std::pair<int, Ref<Toggle>>> cards;
    };
    std::vector<Row> rows;
    for (const Ref<Option>& option : Owner().GetComponentsInChildren<Option>()) {
        SceneObject& card = option->Owner();
        // A change of parent starts a new row. This relies on the options of one row coming one
        // after another in the search.
        if (rows.empty() || rows.back().object != card.Parent())
            rows.push_back({card.Parent(), {}});
        // The sibling index counts every child of the row, so places can have gaps where a child
        // is no option.
        rows.back().cards.emplace_back(card.SiblingIndex(), option->GetToggle());
    }
    // Drops options without a parent, as the steps below ask each row's object for its page.
    std::erase_if(rows, [](const Row& row) { return !row.object || row.cards.empty(); });
    const auto onOnePage = [](const Row& one, const Row& other) {
        return one.object->Parent() == other.object->Parent();
    };

    // Needs a row with at least one card. On a tie the card listed first wins: from place 1, with
    // cards listed at 0 and 2, both are one step away and 0 is taken.
    const auto nearest = [](const Row& row, int place) {
        return std::ranges::min(row.cards, {}, [place](const auto& entry) { return std::abs(entry.first - place); })
            .second;
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        // Pointers into `rows` stay valid because the list no longer changes. A neighbour on
        // another page counts as none, which keeps the arrows from leaving the page.
        const Row* above = index > 0 && onOnePage(rows[index - 1], row) ? &rows[index - 1] : nullptr;
        const Row* below = index + 1 < rows.size() && onOnePage(rows[index + 1], row) ? &rows[index + 1] : nullptr;
        for (std::size_t at = 0; at < row.cards.size(); ++at) {
            const auto& [place, toggle] = row.cards[at];
            // Naming itself keeps the focus where it is, rather than sending it off to another row.
            toggle->selectOnLeft = at > 0 ? row.cards[at - 1].second : toggle;
            toggle->selectOnRight = at + 1 < row.cards.size() ? row.cards[at + 1].second : toggle;
            if (above)
                toggle->selectOnUp = nearest(*above, place);
            if (below)
                toggle->selectOnDown = nearest(*below, place);
        }
    }
}

void CharacterEditorManager::SelectFirstOption() {
    if (!characterMapOptions.empty())
        characterMapOptions.front()->GetToggle()->Select();
}

void CharacterEditorManager::Save() {
    DataManager::Instance()->SavePlayerData();
}

// Builds the outfit anew from the toggles, applies it to the preview and copies it to the player
// data. Nothing is written to the slot here.
void CharacterEditorManager::UpdateCharacter() {
    CharacterMapResolver::Maps& worn = characterMapResolver->characterMaps;
    worn.clear();
    for (const Ref<CharacterMapOption>& option : characterMapOptions) {
        if (option->IsOn())
            worn.push_back(GetCharmapDef(*option));
    }
    // An option can yield no map, for instance when its group's combined name matches none; such
    // entries must go before the names are read below.
    RemoveNone(worn);
    characterMapResolver->ApplyCharacterMaps();

    std::vector<std::string>& saved = DataManager::Instance()->playerData.selectedCharacterMaps;
    saved.clear();
    for (const Ref<CharacterMapDef>& map : worn)
        saved.push_back(ToLower(map->Name()));
    rigAnimator->Play(suggestedAnimation);
}

// An option's own map takes precedence over its group. With neither, the empty `characterMap` is
// returned.
Ref<CharacterMapDef> CharacterEditorManager::GetCharmapDef(const CharacterMapOption& option) const {
    if (option.characterMap || option.compositeGroup.empty())
        return option.characterMap;
    const std::optional<std::string> name = GetSelectedCompositeString(option);
    // The test on `name` makes an option that is off match nothing.
    return FirstWhere(DataManager::Instance()->characterMaps,
                      [&](const Ref<CharacterMapDef>& map) { return name && EqualsIgnoringCase(map->Name(), *name); });
}

// Joins the group's name and its switched-on members with underscores. For the group "hat" with
// "red" at order 2 and "wide" at order 1, the result is "hat_wide_red".
std::optional<std::string> CharacterEditorManager::GetSelectedCompositeString(const CharacterMapOption& option) const {
    if (!option.IsOn())
        return std::nullopt;
    std::vector<Ref<CharacterMapOption>> members = characterMapOptions;
    std::erase_if(members, [&](const Ref<CharacterMapOption>& other) {
        return other->compositeGroup != option.compositeGroup || !other->IsOn();
    });
    // The order ids fix the name whatever order the options were found in; members with equal ids
    // keep their order in the list.
    std::ranges::stable_sort(members, {}, &CharacterMapOption::compositionOrderId);

    std::string name = option.compositeGroup;
    for (const Ref<CharacterMapOption>& member : members)
        name += "_" + member->compositionName;
    return name;
}

// An option that is off removes every spelling of its skill, and one that is on adds it only if it
// is missing, so running this again changes nothing. Skills without an option here are left alone.
void CharacterEditorManager::AddAbilities() {
    std::vector<std::string>& active = DataManager::Instance()->playerData.skillsActive;
    for (const Ref<AbilityOption>& option : abilityOptions) {
        // The save is read ignoring case, so it is written so too: a name in another case is this skill all the same.
        const std::string& name = option->Skill()->Name();
        const auto isThisSkill = [&name](const std::string& listed) { return EqualsIgnoringCase(listed, name); };
        if (!option->IsOn())
            std::erase_if(active, isThisSkill);
        else if (std::ranges::none_of(active, isThisSkill))
            active.push_back(name);
    }
}

void CharacterEditorManager::ApplyUpgrades() {
    DataManager& data = *DataManager::Instance();
    for (const Ref<UpgradeOption>& option : upgradeOptions) {
        // One option can stand for several upgrades, which are switched together; only those the
        // player owns are offered for matching.
        for (const Ref<StatUpgrade>& upgrade : option->Matching(data.GetOwnedStatUpgrades())) {
            if (option->IsOn())
                data.ActivateStatUpgrade(upgrade->Name());
            else
                data.DeactivateStatUpgrade(upgrade->Name());
        }
    }
}

// False as long as no input service has been fetched.
bool CharacterEditorManager::IsCoveredByMenu() const {
    return inputService && inputService->IsHeldByMenu();
}

bool CharacterEditorManager::IsConfirmingExit() const {
    return _confirmExitPage && _confirmExitPage->Owner().ActiveInHierarchy();
}

void CharacterEditorManager::OnUICancel() {
    // The press belongs to the menu open over the editor, which steps back on it.
    if (IsCoveredByMenu())
        return;
    if (IsConfirmingExit()) {
        // Hiding a page clears the selection, which would leave keys and gamepads with nothing to move.
        _confirmExitPage->Hide(false);
        EventSystem::Current().SetSelected(selectedBeforeConfirming);
    } else if (_confirmExitPage) {
        // Must be read before the page is shown, as showing it can move the selection. The next
        // cancel puts this object back.
        selectedBeforeConfirming = EventSystem::Current().Selected();
        _confirmExitPage->Show();
    }
}

// Steps from the first tab that is on and does not wrap round: with three tabs, a step of 1 from
// index 2 gives 3, which is out of range and ignored. Tabs also stay put while the exit
// confirmation or a menu is open.
void CharacterEditorManager::StepTab(int step) {
    const int next = IndexOf(_tabs, FirstWhere(_tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); })) + step;
    if (next >= 0 && next < Count(_tabs) && !IsConfirmingExit() && !IsCoveredByMenu())
        _tabs[next]->Select();
}

// If the scheme has no icon set, the icons shown before stay.
void CharacterEditorManager::OnControlSchemeChange() {
    if (const auto* icons = inputService->CurrentButtonIcons())
        SetButtonIcons(*icons);
}

void CharacterEditorManager::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    ShowPrompt(*_tabLeftIcon, icons.TabLeft().primary);
    ShowPrompt(*_tabRightIcon, icons.TabRight().primary);
}

}
