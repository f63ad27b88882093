/*
 * Starts a manager: the single instance is kept across scenes and runs Initialize, while a
 * duplicate destroys its object before either happens.
 */
#include "foundation/managers/Manager.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

Routine ManagerBase::Initialize() {
    // Set before the event, so that listeners already find IsInitialized true.
    _isInitialized = true;
    onManagerInitialized.Raise();
    _progress = 1;
    co_await NextFrame();
}

void ManagerBase::StartUnlessDuplicate(bool isDuplicate) {
    if (isDuplicate)
        return DestroyOwner();
    Owner().KeepAcrossScenes();
    StartRoutine(Initialize());
}

void ManagerBase::DestroyOwner() {
    Destroy(Owner());
}

}
