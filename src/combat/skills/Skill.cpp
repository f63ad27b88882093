/*
 * Runs one learnt skill from set-up to use. Initialize copies the definition and starts the loop
 * of a passive skill; ActivateSkill starts the effect routine, settles the toggle state and
 * restarts the cooldown that OnFrame counts up. A toggle's state is also kept in the shared
 * CharacterInputManager, where OnBegin finds it again.
 */
#include "combat/skills/Skill.h"

#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"

namespace Brindlecove {

using namespace Engine;

void Skill::Initialize(const Ref<SkillDef>& skillDef) {
    def = skillDef;
    skillBehaviourName = def->Name();
    targetCooldown = def->useCooldown;
    cooldown = targetCooldown;
    type = def->skillType;
    if (type == SkillType::Passive)
        StartRoutine(SkillPassiveLoop());
    OnInitialized();
}

void Skill::ActivateSkill() {
    if (IsOnCooldown())
        return;

    StartRoutine(SkillEffect());
    // Read before OnDeactivated, which may clear isActive; read afterwards, it would make the
    // skill switch straight on again.
    const bool wasActive = isActive;
    if (wasActive)
        OnDeactivated();
    isActive = type == SkillType::Toggle && !wasActive;
    if (type == SkillType::Toggle) {
        CharacterInputManager::Instance()->activeSkill = isActive ? def : nullptr;
        ShowSwitchOnButtons();
    }
    cooldown = 0;
}

void Skill::OnCreated() {
    character = GetComponent<Character>();
}

void Skill::OnBegin() {
    if (type == SkillType::Toggle && CharacterInputManager::Instance()->activeSkill == def)
        ActivateSkill();
}

void Skill::OnFrame() {
    // The cap lets cooldown end exactly at targetCooldown, which IsOnCooldown counts as ready.
    cooldown = std::min(cooldown + Time::Delta(), targetCooldown);
}

void Skill::OnDeactivated() {
    // On the way to the title screen the managers may go before the character does.
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    if (type != SkillType::Toggle || !input || input->selectedSkill != def) {
        StopAllRoutines();
        return;
    }

    // The effect goes on, to notice that its state has gone and tidy up.
    if (character && character->stateResolver)
        character->stateResolver->RemoveState(def->id);
    isActive = false;
    ShowSwitchOnButtons();
}

Routine Skill::SkillEffect() {
    co_await NextFrame();
}

Routine Skill::SkillPassiveLoop() {
    // The wait comes first, so a passive skill does nothing until one cooldown has gone by. The
    // effect's own time adds to the period: a cooldown of 3 seconds and an effect of 1 give about
    // 4 seconds between uses.
    while (true) {
        co_await Seconds(targetCooldown);
        co_await StartRoutine(SkillEffect());
    }
}

void Skill::ShowSwitchOnButtons() const {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui || !ui->onScreenControlsSystem)
        return;

    OnScreenControlsSystem& controls = *ui->onScreenControlsSystem;
    controls.SetSkillIcon(isActive ? def->iconActive : def->icon);
    if (isActive)
        controls.ShowActionAndSwitchIconsInactive();
    else
        controls.ShowActionAndSwitchIconsActive();
}

}
