#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/input/VirtualMouse.h"

namespace Brindlecove {

void RegisterFoundationTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<CharacterMapDef>();
    types.Add<Services::PlayerControlsInputService, UI::VirtualMouse>();
}

}
