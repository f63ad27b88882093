#pragma once

#include "foundation/managers/Manager.h"

#include <optional>
#include <vector>

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

class CameraController2D;
class Character;
class MobileObject;
class ObjectiveTrigger;
class Skill;
class SkillDef;
struct ItemSlot;

/// What the context button does.
enum class CharacterActionContext { None, Attack, Objective, Skill };

/// Turns the player's input into the player character's actions, and settles who may lock or hide that input. Most of
/// the game reaches the input service through it.
class CharacterInputManager : public Manager<CharacterInputManager> {
public:
    using Requester = Engine::Ref<Engine::Object>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    const Engine::Ref<Services::PlayerControlsInputService>& InputService() const { return _inputService; }
    /// The input service of the running manager; none while there is no manager.
    static Engine::Ref<Services::PlayerControlsInputService> FindInputService();

    void BindToCharacter(const Engine::Ref<Character>& character);
    void BindCamera();
    /// Whether the camera looks ahead and zooms out while the player walks.
    void SetCameraControlEnabled(bool isEnabled);

    // A request stands until its requester removes it. Both kinds switch the player's action map off, if that is the
    // current one. A lock also stops the actions below; a hide request hides the on-screen controls.

    void AddInputLockRequest(const Requester& requester);
    void RemoveInputLockRequest(const Requester& requester);
    void AddInputHideRequest(const Requester& requester);
    void RemoveInputHideRequest(const Requester& requester);
    bool IsInputLocked() const { return !inputLockRequesters.empty(); }
    bool IsInputDenied() const { return IsInputLocked(); }
    bool IsInputHidden() const { return !inputHideRequesters.empty(); }
    /// Raised as the last hide request goes, so that the on-screen controls are back before the next press lands.
    Engine::Event<> InputShownEvent;
    const std::vector<Requester>& InputLockRequesters() const { return inputLockRequesters; }
    const std::vector<Requester>& InputHideRequesters() const { return inputHideRequesters; }
    void DebugLogBlockers();

    // Walking

    /// By the keys or a stick. Walking this way drops the pointer's aim.
    void MovePlayer(Engine::Vec2 direction);
    /// Moves the camera on from where the walk leads it, as far as it takes for the places that the arrows lead to to
    /// show clear of the on-screen controls.
    void KeepWayOnClear();
    /// Whether an on-screen control covers some of a round thing lying there, as the camera shows it now or as it
    /// would with the player standing there: a thing under a control can be neither seen whole nor clicked on.
    bool IsUnderControls(Engine::Vec2 place, float radius) const;
    /// Walks towards a held touch, and rests once it is reached until the finger moves well away. Call it each frame
    /// with its previous result, false at first. The touch, or the mouse, also aims there.
    bool TapToMove(Engine::Vec2 target, bool enteredDeadzone);
    /// The world point that a finger or the mouse last held, for as long as the player has not walked by other means
    /// since; a skill used with a pointer aims at it.
    std::optional<Engine::Vec2> PointerAim() const { return pointerAim; }
    /// The way to head from the body's middle for a walk that a held pointer leads towards the target: straight at it
    /// while the body has room that way, and round a post or a corner that stands in the way by the grid's shortest
    /// path, as long as that way round is short. Zero when there is no player.
    Engine::Vec2 HeldWalkHeading(Engine::Vec2 target) const;
    /// The middle of the player's body, which the feet are below.
    Engine::Vec2 PlayerMiddle() const;

    // The context button and the hotbar

    /// Completes the objective that the player stands in, or starts attacking, or uses the context skill.
    void ContextAction();
    void ContextActionRelease();
    void CheckAttackAvailable();
    /// None when the player leaves it.
    void SetTargetObjectiveTrigger(const Engine::Ref<ObjectiveTrigger>& objectiveTrigger);
    const Engine::Ref<Skill>& ContextSkill() const { return _contextSkill; }
    void SetContextSkill(const Engine::Ref<Skill>& skill);
    /// Hands the item to the objective that asks for it; otherwise shows it.
    void TryUseItem(const ItemSlot& item);

    // The skill button

    void UseSelectedSkill();
    /// Selects the next skill, unless the selected one is switched on.
    void ChangeSelectedSkill();
    /// Ignores skills that are not used by the button.
    void SelectSkill(const Engine::Ref<SkillDef>& skill);
    /// Lists the player's selectable skills anew.
    void OnSkillAdded();

    Engine::Ref<Character> playerCharacter;
    Engine::Ref<MobileObject> playerMovement;
    Engine::Ref<ObjectiveTrigger> currentObjectiveTrigger;
    CharacterActionContext currentActionContext = CharacterActionContext::Attack;
    Engine::Ref<SkillDef> selectedSkill;
    /// The toggle skill that is switched on; the skills keep this up to date.
    Engine::Ref<SkillDef> activeSkill;
    std::vector<Engine::Ref<SkillDef>> selectableSkills;
    Engine::Ref<CameraController2D> cam;
    bool cameraControl = true;

protected:
    Engine::Routine Initialize() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    /// Walks the player and steers the camera's look-ahead.
    void Steer(Engine::Vec2 direction);
    bool IsPlayerMapCurrent() const;
    void AddRequest(std::vector<Requester>& requesters, const Requester& requester);
    void UpdateSoftwareCursor();
    void ResetActionContext();
    bool IsAttackLooping() const;
    /// Starts the attack loop again for an action button that was held while something else ended it, and in a fight
    /// for one that was held while the input was locked.
    void ResumeHeldAttack();
    Engine::Ref<Skill> FindSelectedSkill() const;
    /// The skill that was selected when the game was saved; for an older save the one that the current objective asks
    /// for or, where it names none, the newest, which its unlocking selected.
    Engine::Ref<SkillDef> ResumedSkill() const;

    Engine::Ref<Skill> _contextSkill;
    /// The action button is down since it started an attack loop.
    bool isAttackHeld = false;
    std::optional<Engine::Vec2> pointerAim;
    /// The player is being walked, by whatever means.
    bool isWalking = false;
    /// How long the player has stood still since the last step, in seconds.
    float stoodFor = 0;
    std::vector<Requester> inputLockRequesters;
    std::vector<Requester> inputHideRequesters;
    Engine::Ref<Services::PlayerControlsInputService> _inputService;
};

}
