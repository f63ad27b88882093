#pragma once

#include "engine/core/Component.h"
#include "foundation/definitions/SkillDef.h"

#include <memory>
#include <string>

namespace Brindlecove {

class Character;

/// Something that the player has learnt: one component on the character for each skill definition, added by
/// `Character::AddSkill`. This base counts the cooldown, repeats a passive skill and switches a toggle on and off; a
/// kind of skill supplies the effect.
///
/// A toggle's definition id names the character state that it holds while it is on.
class Skill : public Engine::Component {
public:
    /// A skill of the kind with exactly this class name, or null.
    static std::unique_ptr<Skill> Create(std::string_view behaviourName);

    /// A new skill is ready at once.
    void Initialize(const Engine::Ref<SkillDef>& skillDef);
    /// One use, which switches a toggle over. It does nothing while the cooldown runs.
    void ActivateSkill();
    bool IsOnCooldown() const { return cooldown < targetCooldown; }
    /// A kind may also settle here what the next use will do.
    virtual bool IsUseable() { return !IsOnCooldown(); }

    /// The definition's asset name.
    std::string skillBehaviourName;
    SkillType type = SkillType::Active;
    float targetCooldown = 0;
    /// Seconds since the last use, up to `targetCooldown`.
    float cooldown = 0;
    Engine::Ref<SkillDef> def;
    Engine::Ref<Character> character;
    /// Whether a toggle is switched on.
    bool isActive = false;

protected:
    Skill() = default;

    void OnCreated() override;
    /// Switches a toggle on again that was on before the character was created anew.
    void OnBegin() override;
    void OnFrame() override;
    /// Also called by a use that switches the skill off.
    void OnDeactivated() override;

    virtual void OnInitialized() {}
    /// Carries out one use.
    virtual Engine::Routine SkillEffect();
    virtual Engine::Routine SkillPassiveLoop();

private:
    void ShowSwitchOnButtons() const;
};

}
