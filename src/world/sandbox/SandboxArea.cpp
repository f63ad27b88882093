/*
 * Keeps the props on the grid in step with the deployed items in the player data. Each prop refers
 * to its record by index, so `CreateNewProp` and `ReturnProp` change the records and the props
 * together. A placement ends in `SetPropPosition`, which moves the object, writes the cell into
 * the record and recounts the overlaps from scratch. The panel then learns whether the layout may
 * stand.
 */
#include "world/sandbox/SandboxArea.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/Lookups.h"
#include "foundation/inventory/InventoryManager.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/sandbox/SandboxUI.h"
#include "world/sandbox/SandboxProp.h"

namespace Brindlecove {

using namespace Engine;

namespace {

std::vector<DeployedItemInfo>& Records() {
    return DataManager::Instance()->playerData.deployedItems;
}

void ValidateDeployable(Validator& validator, const DeployableItemDef& item) {
    const auto require = [&](bool condition, std::string_view need) {
        validator.Require(condition, fmt::format("the deployable \"{}\" needs {}", item.Name(), need));
    };
    require(item.instanceTemplate && item.instanceTemplate->GetComponent<SandboxProp>(),
            "a template with a SandboxProp");
    require(item.gridSize.x > 0 && item.gridSize.y > 0, "a gridSize");
    require(item.maxStackSize > 0, "a maxStackSize");
    require(item.interactionType != DeployableInteractionType::Minigame || item.minigameDef, "a minigameDef");
}

}

void SandboxArea::Describe(Fields& fields) {
    fields("overlapTiles", overlapTiles);
    fields("selectorTiles", selectorTiles);
    fields("gridStartRef", gridStartRef);
    fields("gridEndRef", gridEndRef);
    fields("overlapTileBase", overlapTileBase);
    fields("selectorTileBase", selectorTileBase);
}

void SandboxArea::Validate(Validator& validator) const {
    validator.Require(GetComponent<Tilemap>() && overlapTiles && selectorTiles, "a tilemap is missing");
    validator.Require(gridStartRef && gridEndRef &&
                          glm::all(glm::lessThanEqual(gridStartRef->Position2D(), gridEndRef->Position2D())),
                      "gridStartRef must lie to the lower left of gridEndRef");
    for (const Ref<DeployableItemDef>& item : Resources::LoadAll<DeployableItemDef>("DeployableItemDefs"))
        ValidateDeployable(validator, *item);
}

void SandboxArea::OnCreated() {
    tilemap = GetComponent<Tilemap>();
    // With markers in columns 2 and 11, `gridSize.x` is 9 though the grid has 10 columns; hence
    // the `+ 1` in later sums.
    gridStart = Vec3i(tilemap->WorldToCell(gridStartRef->Position2D()), 0);
    gridEnd = Vec3i(tilemap->WorldToCell(gridEndRef->Position2D()), 0);
    gridSize = gridEnd - gridStart;
}

void SandboxArea::OnBegin() {
    if (!panel)
        return;
    for (const DeployedItemInfo& record : Records())
        CreatePropAt(record, record.position[0], record.position[1]);
    BlockPathsUnderProps();
}

void SandboxArea::CreatePropAt(const DeployedItemInfo& record, int x, int y) {
    // The index is the record's distance from the start of the vector, so `record` must be the
    // element itself; a copy would give a meaningless number.
    if (const Ref<DeployableItemDef> item = FindByName(DataManager::Instance()->deployableItems, record.itemDefName))
        CreateProp(item, static_cast<int>(&record - Records().data()), {x, y, 0});
    else
        Log::Warning("the deployed item \"{}\" does not exist and is not shown", record.itemDefName);
}

void SandboxArea::CreateNewProp(const Ref<DeployableItemDef>& item) {
    Records().emplace_back(item->Name(), gridSize / 2);
    CreateProp(item, Count(Records()) - 1, gridSize / 2);
    placedProp = props.back();
}

void SandboxArea::CreateProp(const Ref<DeployableItemDef>& item, int recordIndex, Vec3i cell) {
    SandboxProp& prop = *props.emplace_back(Instantiate(item->instanceTemplate)->GetComponent<SandboxProp>());
    // Size and index are set before placing: the clamp and the overlap count read the size, and
    // the index ties the prop to the record that receives its cell.
    prop.propSize = item->gridSize;
    prop.recordIndex = recordIndex;
    prop.deployableItemDef = item;
    const Vec3i inside = ClampTilePosition(cell, prop);
    SetPropPosition(prop, inside.x, inside.y);
}

// Takes its `Ref` by value, so that the prop can still be read after it has left `props`. The
// overlaps are left as they were: `OnCancel` and `DropAt` run `CheckOverlaps` afterwards.
bool SandboxArea::ReturnProp(Ref<SandboxProp> prop) {
    const Ref<ItemContainer> deployables = InventoryManager::Instance()->deployablesInventory;
    // With the inventory full the item would be lost: it stays on the grid instead.
    if (deployables->AddItemAmount(prop->deployableItemDef, 1) > 0)
        return false;
    Records().erase(Records().begin() + prop->recordIndex);
    RemoveFirst(props, prop);
    // Closes the gap that the erased record left: when record 1 of 0 to 3 goes, the props with 2
    // and 3 now hold 1 and 2.
    for (const Ref<SandboxProp>& other : props) {
        if (other->recordIndex > prop->recordIndex)
            --other->recordIndex;
    }
    panel->ItemContainer()->UpdateItemContainer(deployables);
    Destroy(prop->Owner());
    return true;
}

void SandboxArea::SetPropPosition(SandboxProp& prop, int x, int y) {
    prop.tilePosition = {x, y, 0};
    prop.Owner().SetPosition(tilemap->CellToWorld(Cell(gridStart) + Cell(x, y)));
    prop.deployedItemInfo().position = {x, y};
    CheckOverlaps();
}

void SandboxArea::CheckOverlaps() {
    const Cell cells = Cell(gridSize) + 1;
    uniqueOverlaps.clear();
    overlapTiles->ClearAllTiles();
    overlapMap.assign(cells.x, std::vector<std::vector<Ref<SandboxProp>>>(cells.y));
    overlapCount.assign(cells.x, std::vector<int>(cells.y));

    for (const Ref<SandboxProp>& prop : props) {
        // A prop larger than the grid starts at cell 0 and reaches past the far edge. With 10
        // columns, one 12 wide counts on 0 to 9; without the limit the maps would be indexed out
        // of range.
        const Cell first = glm::max(Cell(prop->tilePosition), Cell(0));
        const Cell end = glm::min(Cell(prop->tilePosition + prop->propSize), cells);
        for (int x = first.x; x < end.x; ++x) {
            for (int y = first.y; y < end.y; ++y)
                Cover(x, y, prop);
        }
    }
    panel->SetCanPlace(uniqueOverlaps.empty());
}

void SandboxArea::Cover(int x, int y, const Ref<SandboxProp>& prop) {
    int& count = overlapCount[x][y];
    if (count == 0) {
        count = 1;
    } else if (count == 1) {
        // Props of different sorting layers may share a cell, which leaves the count at 1 and the
        // cell unpainted. So several can be listed here, and each has to be compared.
        for (const Ref<SandboxProp>& other : overlapMap[x][y]) {
            if (other->spriteRenderer->sortingLayer != prop->spriteRenderer->sortingLayer)
                continue;
            ++count;
            overlapTiles->SetTile(Cell(gridStart) + Cell(x, y), overlapTileBase);
            AddUnique(uniqueOverlaps, other);
            AddUnique(uniqueOverlaps, prop);
        }
    }
    overlapMap[x][y].push_back(prop);
}

void SandboxArea::PaintRange(Tilemap& layer, Vec3i cell, Vec3i size, const Ref<Tile>& tile) const {
    layer.ClearAllTiles();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y)
            layer.SetTile(Cell(gridStart + cell) + Cell(x, y), tile);
    }
}

bool SandboxArea::IsInsideArea(Vec2 point) const {
    // The last cell's world position is its lower left corner, so one unit is added to take in the
    // whole cell.
    return IsInsideArea(point, tilemap->CellToWorld(Cell(gridStart)), Vec2(tilemap->CellToWorld(Cell(gridEnd))) + 1.f);
}

bool SandboxArea::IsInsideArea(Vec2 point, Vec2 start, Vec2 end) {
    return point.x >= start.x && point.x <= end.x && point.y >= start.y && point.y <= end.y;
}

Vec3i SandboxArea::ClampTilePosition(Vec3i cell, const SandboxProp& prop) const {
    // With `gridSize` 9 and a width of 3 the furthest column is 7, covering 7 to 9. The floor of 0
    // keeps the clamp's upper bound from falling below its lower one for oversized props.
    const Cell furthest = glm::max(Cell(gridSize - prop.propSize) + 1, Cell(0));
    return {glm::clamp(Cell(cell), Cell(0), furthest), 0};
}

Vec3i SandboxArea::TilePositionFromCenter(Vec2 point, const SandboxProp& prop) const {
    if (!IsInsideArea(point))
        return nowhere;
    // Halving rounds down: a point in column 7, with the grid starting at 2 and a width of 3,
    // gives 7 - 1 - 2 = 4, so the prop covers 4 to 6 and the pointer is on 5.
    return ClampTilePosition(Vec3i(tilemap->WorldToCell(point), 0) - prop.propSize / 2 - gridStart, prop);
}

}
