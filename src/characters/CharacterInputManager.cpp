#include "characters/CharacterInputManager.h"

#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/graph/Node.h"
#include "engine/input/InputSystem.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/input/VirtualMouse.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

Ref<Services::PlayerControlsInputService> CharacterInputManager::FindInputService() {
    const Ref<CharacterInputManager> manager = Instance();
    return manager ? manager->InputService() : nullptr;
}

void CharacterInputManager::Describe(Fields& fields) {
    fields("_inputService", _inputService);
}

void CharacterInputManager::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(_inputService), "the input service is not set");
}

Routine CharacterInputManager::Initialize() {
    _fantasyStep = "Loading controls";
    _inputService->MoveEvent.Add(this, &CharacterInputManager::MovePlayer);
    _inputService->ContextActionStartedEvent.Add(this, &CharacterInputManager::ContextAction);
    _inputService->ContextActionReleasedEvent.Add(this, &CharacterInputManager::ContextActionRelease);
    _inputService->SkillActionEvent.Add(this, &CharacterInputManager::UseSelectedSkill);
    _inputService->SwitchSkillEvent.Add(this, &CharacterInputManager::ChangeSelectedSkill);
    _inputService->ControlSchemeChangedEvent.Add(this, &CharacterInputManager::UpdateSoftwareCursor);
    _inputService->DeviceChangedEvent.Add(this, &CharacterInputManager::UpdateSoftwareCursor);
    co_await BecomeReady();
}

void CharacterInputManager::OnDeactivated() {
    _inputService->MoveEvent.RemoveAll(this);
    _inputService->ContextActionStartedEvent.RemoveAll(this);
    _inputService->ContextActionReleasedEvent.RemoveAll(this);
    _inputService->SkillActionEvent.RemoveAll(this);
    _inputService->SwitchSkillEvent.RemoveAll(this);
    _inputService->ControlSchemeChangedEvent.RemoveAll(this);
    _inputService->DeviceChangedEvent.RemoveAll(this);
}

void CharacterInputManager::OnFrame() {
    CheckAttackAvailable();
    ResumeHeldAttack();
    KeepWayOnClear();
}

void CharacterInputManager::BindToCharacter(const Ref<Character>& character) {
    playerCharacter = character;
    playerMovement = character->characterMovement;
    // Where the pointer last pressed lies in the last scene's world.
    pointerAim.reset();
    // A context skill that went with the last scene's player would otherwise hold the button for good.
    if (currentActionContext == CharacterActionContext::Skill && !_contextSkill)
        currentActionContext = CharacterActionContext::None;
    OnSkillAdded();
    // Nothing is selected yet in a run that resumes a save.
    if (!selectedSkill && !selectableSkills.empty())
        SelectSkill(ResumedSkill());
    CheckAttackAvailable();
}

void CharacterInputManager::UpdateSoftwareCursor() {
    // The interface starts after this manager, and the player may press something in between.
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui)
        return;
    const bool isCursorMap = _inputService->CurrentActionMap() == _inputService->Controls().UICursor();
    // The arrows steer the software cursor too, until the mouse moves and points for itself. The on-screen buttons'
    // gamepad does not: a finger or the mouse presses them, and it points for itself as well.
    const bool isSteered = _inputService->IsKeysOrGamepadInUse();
    if (isCursorMap && isSteered)
        ui->VirtualMouse()->Enable();
    else
        ui->VirtualMouse()->Disable();
    // One pointer shows at a time: the system's mouse cursor hides while the software one stands in for it.
    GetSystem<InputSystem>().SetCursorVisible(!(isCursorMap && isSteered) &&
                                              _inputService->CurrentControlScheme() ==
                                                  _inputService->Controls().KeyboardScheme());
}

bool CharacterInputManager::IsPlayerMapCurrent() const {
    return _inputService->CurrentActionMap() == _inputService->Controls().PlayerCharacter();
}

void CharacterInputManager::AddRequest(std::vector<Requester>& requesters, const Requester& requester) {
    if (requester)
        AddUnique(requesters, requester);
    if (IsPlayerMapCurrent())
        _inputService->DisableControls();
}

void CharacterInputManager::AddInputLockRequest(const Requester& requester) {
    AddRequest(inputLockRequesters, requester);
}

void CharacterInputManager::AddInputHideRequest(const Requester& requester) {
    AddRequest(inputHideRequesters, requester);
}

void CharacterInputManager::RemoveInputLockRequest(const Requester& requester) {
    if (requester)
        RemoveFirst(inputLockRequesters, requester);
    if (!IsInputLocked() && IsPlayerMapCurrent()) {
        Log::Info("Allowing input");
        _inputService->EnableControls();
    }
}

void CharacterInputManager::RemoveInputHideRequest(const Requester& requester) {
    const bool wasHidden = IsInputHidden();
    if (requester)
        RemoveFirst(inputHideRequesters, requester);
    if (!IsInputLocked() && !IsInputHidden() && IsPlayerMapCurrent())
        _inputService->EnableControls();
    if (wasHidden && !IsInputHidden())
        InputShownEvent.Raise();
}

void CharacterInputManager::DebugLogBlockers() {
    const auto logAssets = [](std::string_view heading, const std::vector<Requester>& requesters) {
        Log::Info(heading);
        for (const Requester& requester : requesters) {
            if (const Ref<Asset> asset = requester.As<Asset>())
                Log::Info(asset->Name());
            else if (const Ref<Engine::Node> node = requester.As<Engine::Node>())
                Log::Info(node->Name());
        }
    };
    logAssets("Lock requesters", inputLockRequesters);
    logAssets("Hide requesters", inputHideRequesters);
}

}
