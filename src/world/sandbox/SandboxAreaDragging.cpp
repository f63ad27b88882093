/*
 * Turns pointer and panel events into the dragging of props. The pointer handlers just store what
 * happened; `OnFrame` acts on it while the panel is open, going from `PickUpAt` through `DragTo`
 * to `DropAt`. `OnActivated` must find the UI manager for this to run, since `isEditing` is set by
 * an event of its panel. Props dropped outside the area go back to the inventory if it has room,
 * and the path grid is brought up to date when the panel closes.
 */
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/input/VirtualMouse.h"
#include "ui/UIManager.h"
#include "ui/sandbox/SandboxUI.h"
#include "world/sandbox/SandboxArea.h"
#include "world/sandbox/SandboxProp.h"

#include <algorithm>
#include <ranges>

namespace Brindlecove {

using namespace Engine;

void SandboxArea::OnActivated() {
    if (!UIManager::Instance())
        return;
    panel = UIManager::Instance()->SandboxUI();
    inputService = panel->InputService();
    inputService->PointEvent.Add(this, &SandboxArea::SetTargetPosition);
    inputService->VirtualClickEvent.Add(this, &SandboxArea::OnClick);
    inputService->VirtualClickReleasedEvent.Add(this, &SandboxArea::OnRelease);
    inputService->UICancelEvent.Add(this, &SandboxArea::OnCancel);
    panel->UIOpenedEvent.Add(this, &SandboxArea::OnUIOpened);
    panel->UIClosedEvent.Add(this, &SandboxArea::OnUIClosed);
    panel->PlacingItemEvent.Add(this, &SandboxArea::CreateNewProp);
}

void SandboxArea::OnDeactivated() {
    if (inputService) {
        inputService->PointEvent.RemoveAll(this);
        inputService->VirtualClickEvent.RemoveAll(this);
        inputService->VirtualClickReleasedEvent.RemoveAll(this);
        inputService->UICancelEvent.RemoveAll(this);
    }
    if (panel) {
        panel->UIOpenedEvent.RemoveAll(this);
        panel->UIClosedEvent.RemoveAll(this);
        panel->PlacingItemEvent.RemoveAll(this);
    }
}

void SandboxArea::OnUIClosed() {
    isEditing = false;
    // A prop that is still held stays where it is; the next opening would otherwise drop it wherever the pointer is.
    selectedProp = nullptr;
    selectorTiles->ClearAllTiles();
    BlockPathsUnderProps();
    UIManager::Instance()->VirtualMouse()->carryStep = 0;
}

void SandboxArea::OnCancel() {
    if (!isEditing || uniqueOverlaps.empty())
        return;
    // A crowded prop in hand goes first; otherwise the reversed search finds the crowded one last
    // added to `props`. It must find one, because `uniqueOverlaps` is not empty here and is filled
    // from `props`.
    const bool isHeldCrowded = selectedProp && std::ranges::count(uniqueOverlaps, selectedProp) > 0;
    const Ref<SandboxProp> crowded =
        isHeldCrowded ? selectedProp : *std::ranges::find_first_of(props | std::views::reverse, uniqueOverlaps);
    selectorTiles->ClearAllTiles();
    // Let go before `ReturnProp` destroys the object, so that `OnFrame` does not drag it further.
    if (crowded == selectedProp)
        selectedProp = nullptr;
    if (ReturnProp(crowded))
        AudioManager::Instance()->Play("sfx-sandboxremovingitem");
    CheckOverlaps();
    panel->RefreshSlotSelection();
}

bool SandboxArea::GetInteractionStart(Vec3& position) {
    return ReportPointer(std::exchange(ClickStarted, false), position);
}

bool SandboxArea::ReportPointer(bool isSo, Vec3& position) const {
    position = isSo ? Vec3(TargetPosition, 0) : Vec3(nowhere);
    return isSo;
}

void SandboxArea::OnFrame() {
    if (!isEditing)
        return;
    // The keys and a gamepad carry a prop from cell to cell, starting with the one just placed.
    const Camera& camera = *Camera::Main();
    UI::VirtualMouse& cursor = *UIManager::Instance()->VirtualMouse();
    // One cell in screen pixels, measured anew in each frame of editing, so that it follows the
    // camera's zoom.
    cursor.carryStep = Distance(camera.WorldToScreenPoint(Vec2(0)), camera.WorldToScreenPoint(Vec2(1, 0)));
    // `placedProp` is cleared even when the cursor is inactive, so that the cursor does not jump
    // there later.
    if (const Ref<SandboxProp> placed = std::exchange(placedProp, nullptr); placed && cursor.IsActiveAndEnabled())
        cursor.LandOn(placed->Owner().GetComponentInChildren<CursorTarget>());
    const Vec2 point = camera.ScreenToWorldPoint(TargetPosition);
    // The flag is cleared first, even for a press outside the area, so moving such a press onto a
    // prop does not pick it up.
    if (std::exchange(ClickStarted, false) && IsInsideArea(point))
        PickUpAt(point);
    if (!selectedProp)
        return;
    // A press and release between two frames leaves `IsClicking` false, so the prop is picked up
    // and dropped at once and stays where it was.
    if (!IsClicking)
        DropAt(point);
    else if (TargetPosition.x != nowhere.x)
        DragTo(point);
}

void SandboxArea::PickUpAt(Vec2 point) {
    // Of those on one layer, the one whose middle is nearest: a software cursor stands by the middle of the one that it
    // has marked. Of two in one place, the newer, which has just been put on the other.
    const auto distance = [point](const SandboxProp& prop) {
        // An object's position is its lower left corner: a 3 by 1 prop at (4, 2) has its middle at
        // (5.5, 2.5).
        return Distance(prop.Owner().Position2D() + Vec2(prop.propSize) / 2.0f, point);
    };
    const auto isBetter = [&](const SandboxProp& prop, const SandboxProp& chosen) {
        if (prop.spriteRenderer->sortingLayer != chosen.spriteRenderer->sortingLayer)
            return prop.spriteRenderer->sortingLayer > chosen.spriteRenderer->sortingLayer;
        if (distance(prop) != distance(chosen))
            return distance(prop) < distance(chosen);
        return prop.recordIndex > chosen.recordIndex;
    };
    selectedProp = nullptr;
    for (const Ref<Collider2D>& collider : Physics::OverlapPointAll(point)) {
        const Ref<SandboxProp> prop = collider->GetComponent<SandboxProp>();
        if (prop && (!selectedProp || isBetter(*prop, *selectedProp)))
            selectedProp = prop;
    }
    if (selectedProp)
        AudioManager::Instance()->Play("sfx-sandboxpickingexistingitem");
}

void SandboxArea::DragTo(Vec2 point) {
    // Beyond the edge the prop waits in its last cell inside; `DropAt` decides whether it leaves.
    const Vec3i cell = TilePositionFromCenter(point, *selectedProp);
    if (cell == nowhere)
        return;
    SetPropPosition(*selectedProp, cell.x, cell.y);
    PaintRange(*selectorTiles, cell, selectedProp->propSize, selectorTileBase);
}

void SandboxArea::DropAt(Vec2 point) {
    selectorTiles->ClearAllTiles();
    // Outside the area with a full inventory, `ReturnProp` gives false and the prop stays in the
    // last cell it was dragged to.
    if (!IsInsideArea(point) && ReturnProp(selectedProp))
        AudioManager::Instance()->Play("sfx-sandboxremovingitem");
    selectedProp = nullptr;
    // Needed here because a returned prop still counts in the last overlap result.
    CheckOverlaps();
    panel->RefreshSlotSelection();
}

}
