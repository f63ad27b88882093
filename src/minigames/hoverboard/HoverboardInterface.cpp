/*
 * Links the screen to the run: lane controls pass their id to the board, the marker reads the
 * distance from the manager, and the help asks the board for its lane. The board is looked up by
 * the tag "Player" when play begins, so it must be in the scene by then. Neither the marker nor
 * the help keeps a copy of the run's state; both ask again when they need it.
 */
#include "minigames/hoverboard/HoverboardInterface.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "minigames/hoverboard/HoverboardManager.h"
#include "minigames/hoverboard/HoverboardPlayerController.h"

namespace Brindlecove {

using namespace Engine;

namespace {

Ref<HoverboardPlayerController> FindBoard() {
    return FindObjectWithTag("Player")->GetComponent<HoverboardPlayerController>();
}

}

void HoverboardLane::Describe(Fields& fields) {
    fields("laneID", laneID);
    fields.Operation("ChangeLane", this, &HoverboardLane::ChangeLane);
}

void HoverboardLane::OnBegin() {
    board = FindBoard();
}

void HoverboardLane::ChangeLane() {
    board->MoveWithLaneButton(laneID);
}

void HoverboardProgressUI::Describe(Fields& fields) {
    fields("playerPoint", playerPoint);
    fields("playerTotalPath", playerTotalPath);
    fields("progressText_meters", progressText_meters);
    fields("progressText_percent", progressText_percent);
}

void HoverboardProgressUI::OnBegin() {
    pathWidth = playerTotalPath->GetRectTransform().Width();
    ShowProgress(0);
}

void HoverboardProgressUI::OnFrame() {
    const HoverboardManager& manager = *HoverboardManager::Instance();
    ShowProgress(manager.amoutDistanceTravelled / manager.totalDistanceToTravel);
}

void HoverboardProgressUI::ShowProgress(float share) {
    SceneObject& point = playerPoint->Owner();
    // The marker's zero is the middle of the bar, so the share is shifted by half the width. On a
    // bar 400 wide, 0 gives -200, 0.25 gives -100 and 1 gives 200.
    point.SetLocalPosition(Vec2(share * pathWidth - pathWidth / 2, point.LocalPosition().y));
}

void HoverboardHelpSystem::OnBegin() {
    board = FindBoard();
    Prepare(*HoverboardManager::Instance()->config);
    ShowOtherLanes();
}

void HoverboardHelpSystem::OnFrame() {
    if (TakeIdleMoment())
        ShowOtherLanes();
}

void HoverboardHelpSystem::ShowOtherLanes() {
    Help().ResetTimeInteraction();
    std::vector<std::string> hints;
    for (int lane = 0; lane < HoverboardConfig::laneCount; ++lane) {
        // Lanes are numbered as the board numbers them, from the lowest. While it is on its
        // starting lane 1, the hints are clickLane_0 and clickLane_2.
        if (lane != board->PositionIndex())
            hints.push_back("clickLane_" + std::to_string(lane));
    }
    Show(hints);
}

}
