/*
 * Decides what the context button, the hotbar items and the skill button do for the player at a
 * given moment. The setters for the context skill and the objective trigger change
 * currentActionContext together with the icon on the HUD, and ContextAction later chooses by it
 * between the attack loop and the context skill. An objective trigger that waits for the input in
 * question is served before the input's ordinary effect. The selected skill is kept apart from the
 * context skill, and its name goes into the player data, where ResumedSkill looks it up again.
 */
#include "characters/CharacterInputManager.h"

#include "characters/entities/Character.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/skills/Skill.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/inventory/ItemContainer.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestManager.h"
#include "quests/nodes/objectives/PlaceObjectives.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/popups/ItemPopupsController.h"

namespace Brindlecove {

using namespace Engine;

namespace {

void PlayConfirmation() {
    AudioManager::Instance()->Play("sfx-ui-buttonconf");
}

void PlayRefusal() {
    AudioManager::Instance()->Play("sfx-ui-buttondisabled");
}

// Follows both pointers without a check, so callers need the interface to exist.
OnScreenControlsSystem& Hud() {
    return *UIManager::Instance()->onScreenControlsSystem;
}

bool IsSelectable(SkillType type) {
    return type == SkillType::Active || type == SkillType::Toggle;
}

// No trigger counts as asking for nothing, so a caller may follow the trigger once this has
// returned true.
bool AsksFor(const Ref<ObjectiveTrigger>& trigger, ObjectiveActionType action) {
    return trigger && trigger->actionType == action;
}

/// A skill that is switched on can always be switched off.
void UseOrRefuse(Skill& skill) {
    if (skill.IsUseable() || skill.isActive)
        skill.ActivateSkill();
    else
        PlayRefusal();
}

}

// Recomputes the context only where neither a context skill nor an objective holds the button, so
// a change of canAttack can turn None into Attack, or back, without taking the button from them.
void CharacterInputManager::CheckAttackAvailable() {
    if (currentActionContext != CharacterActionContext::Skill && !currentObjectiveTrigger && playerCharacter)
        ResetActionContext();
}

void CharacterInputManager::ResetActionContext() {
    const bool canAttack = playerCharacter && playerCharacter->canAttack;
    currentActionContext = canAttack ? CharacterActionContext::Attack : CharacterActionContext::None;
    Hud().SetActionIcon();
}

// Setting the skill that is already set changes nothing, neither the context nor the icon.
void CharacterInputManager::SetContextSkill(const Ref<Skill>& skill) {
    if (skill == _contextSkill)
        return;
    _contextSkill = skill;
    if (!skill) {
        ResetActionContext();
        return;
    }
    currentActionContext = CharacterActionContext::Skill;
    Hud().SetActionIcon(skill->def->icon);
}

void CharacterInputManager::SetTargetObjectiveTrigger(const Ref<ObjectiveTrigger>& objectiveTrigger) {
    currentObjectiveTrigger = objectiveTrigger;
    if (!objectiveTrigger) {
        ResetActionContext();
        return;
    }
    // An item is used from the hotbar through TryUseItem, not with the context button, so the
    // button gets no icon of the objective's and the hotbar opens on the item instead.
    if (objectiveTrigger->itemToUse) {
        Hud().SetActionIcon();
        Hud().ExpandHotbarOn(objectiveTrigger->itemToUse);
    } else {
        Hud().SetActionIcon(objectiveTrigger->actionSprite);
    }
    // While the context stays Objective, a press neither attacks nor uses a skill: for a trigger
    // that waits for an item, ContextAction falls through all its branches.
    currentActionContext = CharacterActionContext::Objective;
}

// Asks the state resolver rather than isAttackHeld, because the loop can end while the button is
// still down.
bool CharacterInputManager::IsAttackLooping() const {
    return playerCharacter && playerCharacter->stateResolver->HasState(CharacterStateIds::attackLoop);
}

void CharacterInputManager::ContextAction() {
    if (IsInputLocked() || !playerCharacter)
        return;
    // Goes by the trigger itself and not by the context, so a waiting objective wins even if the
    // context has become Skill since.
    if (AsksFor(currentObjectiveTrigger, ObjectiveActionType::ContextAction))
        currentObjectiveTrigger->OnPlayerEntered();
    else if (currentActionContext == CharacterActionContext::Attack && !IsAttackLooping()) {
        // Remembered apart from the loop's state, so that ResumeHeldAttack can start the loop
        // again after something else has ended it.
        isAttackHeld = true;
        playerCharacter->StartAttackLoop();
    } else if (currentActionContext == CharacterActionContext::Skill)
        UseOrRefuse(*_contextSkill);
}

// Does not ask whether the input is locked: a button let go during a lock must still clear the
// flag and end the loop, or the attack would go on with nobody holding it.
void CharacterInputManager::ContextActionRelease() {
    isAttackHeld = false;
    if (IsAttackLooping())
        playerCharacter->stateResolver->RemoveState(CharacterStateIds::attackLoop);
}

void CharacterInputManager::ResumeHeldAttack() {
    if (!playerCharacter || currentActionContext != CharacterActionContext::Attack || IsInputLocked() ||
        IsAttackLooping())
        return;
    // A fall ends the attack loop, yet the button stays down through it and raises no new press once the player is up.
    if (isAttackHeld) {
        playerCharacter->StartAttackLoop();
        return;
    }
    // In a fight, a button held down while the input was locked (through a line that says to hold it, or a fall) fires
    // once the input is free, as if it were pressed then. Elsewhere a button held through a conversation does nothing.
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (scenes && scenes->isInCombat && IsPlayerMapCurrent())
        _inputService->Controls().PlayerCharacter().ContextAction().StartIfHeld();
}

void CharacterInputManager::TryUseItem(const ItemSlot& item) {
    if (IsInputLocked() || !item.itemDef)
        return;
    if (AsksFor(currentObjectiveTrigger, ObjectiveActionType::UseItem) &&
        item.itemDef == currentObjectiveTrigger->itemToUse) {
        PlayConfirmation();
        currentObjectiveTrigger->OnPlayerEntered();
        // With the trigger gone, the same item cannot set it off twice; using it again leads on to
        // the details popup. The context goes back to Attack or None.
        SetTargetObjectiveTrigger(nullptr);
        return;
    }
    // Null for an item that is no card, which then skips the refusal below and is shown as a plain
    // item.
    const Ref<CollectableCardDef> card = item.itemDef.As<CollectableCardDef>();
    // A stack of one stands for a card that is known but has not been found.
    if (card && item.stackSize <= 1) {
        PlayRefusal();
        return;
    }
    PlayConfirmation();
    if (card)
        UIManager::Instance()->ItemDetails()->ShowCard(card);
    else
        UIManager::Instance()->ItemDetails()->ShowItem(item);
}

// Builds the list anew from the player's skills instead of appending, so repeated calls add no
// duplicates. The order is that of the player's skills, and ChangeSelectedSkill steps through it.
// A player must exist.
void CharacterInputManager::OnSkillAdded() {
    selectableSkills.clear();
    for (const Ref<Skill>& skill : playerCharacter->skills) {
        if (IsSelectable(skill->type))
            selectableSkills.push_back(skill->def);
    }
}

void CharacterInputManager::SelectSkill(const Ref<SkillDef>& skill) {
    if (skill == selectedSkill || !IsSelectable(skill->skillType))
        return;
    selectedSkill = skill;
    // Only the name is stored, which is what ResumedSkill compares. Without a DataManager the
    // selection still holds, but is not recorded.
    if (const Ref<DataManager> data = DataManager::Instance())
        data->playerData.selectedSkill = skill->Name();
    Hud().SetSkillIcon(skill->icon);
}

// Tries the saved skill first, then the skill that an active quest objective asks for, and last
// the end of the list. The first two count only if they are among the selectable skills. The list
// must not be empty, since the last resort takes its final element.
Ref<SkillDef> CharacterInputManager::ResumedSkill() const {
    if (const Ref<DataManager> data = DataManager::Instance()) {
        const std::string& saved = data->playerData.selectedSkill;
        if (const Ref<SkillDef> skill =
                FirstWhere(selectableSkills, [&saved](const Ref<SkillDef>& def) { return def->Name() == saved; }))
            return skill;
    }
    if (const Ref<QuestManager> quests = QuestManager::Instance()) {
        for (const Ref<QuestEventNode>& node : quests->activeQuestNodes) {
            const Ref<UseSkill> objective = node.As<UseSkill>();
            if (objective && Contains(selectableSkills, objective->skill))
                return objective->skill;
        }
    }
    return selectableSkills.back();
}

Ref<Skill> CharacterInputManager::FindSelectedSkill() const {
    if (!playerCharacter)
        return {};
    return FirstWhere(playerCharacter->skills, [this](const Ref<Skill>& skill) { return skill->def == selectedSkill; });
}

void CharacterInputManager::ChangeSelectedSkill() {
    // Without a player the skills are the last scene's, and the interface that shows them may be gone already.
    if (IsInputLocked() || !playerCharacter)
        return;
    // A toggle that is running blocks the change, since UseSelectedSkill reaches only the selected
    // skill and could no longer switch it off.
    const Ref<Skill> current = FindSelectedSkill();
    if (selectableSkills.empty() || (current && current->isActive)) {
        PlayRefusal();
        return;
    }
    PlayConfirmation();
    // The remainder wraps round the end: with three skills and the last selected, (2 + 1) % 3
    // gives 0, the first. With a single skill the result is that same skill, and SelectSkill
    // returns at once.
    SelectSkill(selectableSkills[(IndexOf(selectableSkills, selectedSkill) + 1) % Count(selectableSkills)]);
}

void CharacterInputManager::UseSelectedSkill() {
    if (IsInputLocked())
        return;
    // When the objective waits for this very skill, only the trigger is called; the skill is not
    // activated here, nor is its usability checked.
    if (AsksFor(currentObjectiveTrigger, ObjectiveActionType::UseSkill) &&
        selectedSkill == currentObjectiveTrigger->skillToUse)
        currentObjectiveTrigger->OnPlayerEntered();
    else if (const Ref<Skill> skill = FindSelectedSkill())
        UseOrRefuse(*skill);
    else
        Log::Info("Skill not found");
}

}
