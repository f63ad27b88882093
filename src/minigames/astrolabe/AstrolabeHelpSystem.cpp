/*
 * Picks between the disk hint and the pointer hint. InitialHelp goes by which has been shown, and
 * is also called by AstrolabeRotate while a part rests in the pointer's turn; idle moments go by
 * pointerTime and can repeat a hint.
 */
#include "minigames/astrolabe/AstrolabeHelpSystem.h"

#include "minigames/astrolabe/AstrolabeGameManager.h"

namespace Brindlecove {

void AstrolabeHelpSystem::OnBegin() {
    Prepare(*AstrolabeGameManager::Instance()->config);
    InitialHelp();
}

void AstrolabeHelpSystem::InitialHelp() {
    if (!diskInitialHelp)
        DiskRotateHand();
    else if (!pointerInitialHelp)
        PointerRotateHand();
}

void AstrolabeHelpSystem::CheckInactvity() {
    if (!TakeIdleMoment())
        return;
    if (AstrolabeGameManager::Instance()->pointerTime)
        PointerRotateHand();
    else
        DiskRotateHand();
}

void AstrolabeHelpSystem::DiskRotateHand() {
    diskInitialHelp = true;
    Show({"RotateDisk"});
}

void AstrolabeHelpSystem::PointerRotateHand() {
    pointerInitialHelp = true;
    Show({"RotatePointer"});
}

}
