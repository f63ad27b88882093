/*
 * When the player walks in, triggerEvent is raised, and whatever is bound to it runs. The methods
 * offered for binding open a menu or change the scene, each through a manager that it looks up at
 * the time of the call.
 */
#include "world/hub/TimeLabPropTrigger.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/utilities/Utilities.h"
#include "ui/UIManager.h"
#include "ui/levels/LevelSelectionController.h"
#include "ui/sandbox/SandboxUI.h"
#include "ui/store/VendingMachineController.h"

namespace Brindlecove {

using namespace Engine;

void TimeLabPropTrigger::Describe(Fields& fields) {
    ObjectiveTrigger::Describe(fields);
    fields("triggerEvent", triggerEvent)
        .Means("what happens when the player walks in, or does there what `actionType` asks, such as a chest's `Open`");
    fields("hideTrigger", hideTrigger)
        .Means("hides the picture that marks it, so that only the thing itself shows where to go");
    // The operations are declared by name, so a binding that uses one of these names depends on
    // its spelling.
    fields.Operation("OpenLevelSelectionUI", this, &TimeLabPropTrigger::OpenLevelSelectionUI);
    fields.Operation("GoToCharacterEditor", this, &TimeLabPropTrigger::GoToCharacterEditor);
    fields.Operation("OpenVendingMachineUI", this, &TimeLabPropTrigger::OpenVendingMachineUI);
    fields.Operation("OpenSandboxUI", this, &TimeLabPropTrigger::OpenSandboxUI);
}

void TimeLabPropTrigger::OnCreated() {
    ObjectiveTrigger::OnCreated();
    // Set after the base call, so the trigger ends up armed whatever that call did to the flag.
    active = true;
    // The renderer is optional; a trigger without one has no marker to hide.
    if (_spriteRenderer)
        _spriteRenderer->SetEnabled(!hideTrigger);
}

void TimeLabPropTrigger::OpenLevelSelectionUI() {
    // A frame later, so that the press that opens the menu cannot also confirm a level.
    if (const Ref<UIManager> ui = UIManager::Instance())
        Utilities::WaitOneFrame(ui, [ui] { ui->levelSelectionUI->Open(); });
}

void TimeLabPropTrigger::GoToCharacterEditor() {
    // The scene is found by this name, so the two must stay the same.
    if (const Ref<SceneManager> scenes = SceneManager::Instance())
        scenes->GoToScene("CharacterEditor");
}

void TimeLabPropTrigger::OpenVendingMachineUI() {
    if (const Ref<UIManager> ui = UIManager::Instance())
        ui->vendingSystem->Open();
}

void TimeLabPropTrigger::OpenSandboxUI() {
    // Only the manager is checked here; the panel it returns must exist.
    if (const Ref<UIManager> ui = UIManager::Instance())
        ui->SandboxUI()->OpenSandbox();
}

}
