#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "ui/UIManager.h"
#include "ui/sandbox/SandboxUI.h"
#include "world/sandbox/SandboxArea.h"
#include "world/sandbox/SandboxProp.h"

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
    panel->UIOpenedEvent.Add(this, &SandboxArea::OnUIOpened);
    panel->UIClosedEvent.Add(this, &SandboxArea::OnUIClosed);
    panel->PlacingItemEvent.Add(this, &SandboxArea::CreateNewProp);
}

void SandboxArea::OnDeactivated() {
    if (inputService) {
        inputService->PointEvent.RemoveAll(this);
        inputService->VirtualClickEvent.RemoveAll(this);
        inputService->VirtualClickReleasedEvent.RemoveAll(this);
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
    const Vec2 point = Camera::Main()->ScreenToWorldPoint(TargetPosition);
    if (std::exchange(ClickStarted, false) && IsInsideArea(point))
        PickUpAt(point);
    if (!selectedProp)
        return;
    if (!IsClicking)
        DropAt(point);
    else if (TargetPosition.x != nowhere.x)
        DragTo(point);
}

void SandboxArea::PickUpAt(Vec2 point) {
    selectedProp = nullptr;
    for (const Ref<Collider2D>& collider : Physics::OverlapPointAll(point)) {
        const Ref<SandboxProp> prop = collider->GetComponent<SandboxProp>();
        if (prop && (!selectedProp || prop->spriteRenderer->sortingLayer > selectedProp->spriteRenderer->sortingLayer))
            selectedProp = prop;
    }
    if (selectedProp)
        AudioManager::Instance()->Play("sfx-sandboxpickingexistingitem");
}

void SandboxArea::DragTo(Vec2 point) {
    const Vec3i cell = TilePositionFromCenter(point, *selectedProp);
    if (cell == nowhere)
        return;
    SetPropPosition(*selectedProp, cell.x, cell.y);
    PaintRange(*selectorTiles, cell, selectedProp->propSize, selectorTileBase);
}

void SandboxArea::DropAt(Vec2 point) {
    selectorTiles->ClearAllTiles();
    if (!IsInsideArea(point) && ReturnProp(selectedProp))
        AudioManager::Instance()->Play("sfx-sandboxremovingitem");
    selectedProp = nullptr;
    CheckOverlaps();
    panel->RefreshSlotSelection();
}

}
