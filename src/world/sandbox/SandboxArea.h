#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove::Engine {
class Sprite;
class Tilemap;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

class AStarGrid;
class DeployableItemDef;
struct Node;
class SandboxProp;
class SandboxUI;
struct DeployedItemInfo;

/// A rectangle of cells that the player decorates. It shows the player data's deployed items as props and, while the
/// sandbox's panel is open, lets the pointer drag them about, or off the grid and back into the inventory.
///
/// It lives on a tilemap with cells of one unit. A prop's cell counts from `gridStart`.
class SandboxArea : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Also checks that every deployable item can be made into a prop.
    void Validate(Engine::Validator& validator) const override;

    // A prop that would reach past the grid is moved inside.
    /// `record` is one of the player data's. One without a definition gets no prop, and stays in the data.
    void CreatePropAt(const DeployedItemInfo& record, int x, int y);
    /// At the middle of the grid, with a new record.
    void CreateNewProp(const Engine::Ref<DeployableItemDef>& item);
    void SetPropPosition(SandboxProp& prop, int x, int y);
    /// Paints the cells that props of one sorting layer share, and tells the panel whether there are any.
    void CheckOverlaps();
    /// Makes the path grid solid under the props' solid parts, so that paths go round them, and frees the cells that
    /// it took for props that have since moved or gone.
    void BlockPathsUnderProps();
    /// Clears the layer first.
    void PaintRange(Engine::Tilemap& layer, Engine::Vec3i cell, Engine::Vec3i size,
                    const Engine::Ref<Engine::Sprite>& tile) const;

    /// Edges included.
    bool IsInsideArea(Engine::Vec2 point) const;
    Engine::Vec3i ClampTilePosition(Engine::Vec3i cell, const SandboxProp& prop) const;
    /// The cell that centres the prop on a point of the world; (-1, -1, 0) outside the area.
    Engine::Vec3i TilePositionFromCenter(Engine::Vec2 point, const SandboxProp& prop) const;

    // Each gives the pointer's screen position with true, and (-1, -1, 0) with false.
    /// Whether there was a press that nobody has handled, which it now has been.
    bool GetInteractionStart(Engine::Vec3& position);
    bool GetInteractionStay(Engine::Vec3& position) const { return ReportPointer(IsClicking, position); }
    bool GetInteractionEnd(Engine::Vec3& position) const { return ReportPointer(!IsClicking, position); }

    // Authored.
    Engine::Ref<Engine::Tilemap> overlapTiles;
    Engine::Ref<Engine::Tilemap> selectorTiles;
    /// In the first and in the last cell.
    Engine::Ref<Engine::SceneObject> gridStartRef;
    Engine::Ref<Engine::SceneObject> gridEndRef;
    Engine::Ref<Engine::Sprite> overlapTileBase;
    Engine::Ref<Engine::Sprite> selectorTileBase;

    Engine::Ref<Engine::Tilemap> tilemap;
    std::vector<Engine::Ref<SandboxProp>> props;
    Engine::Vec3i gridStart{0};
    Engine::Vec3i gridEnd{0};
    /// `gridEnd - gridStart`: one less than the number of columns and rows.
    Engine::Vec3i gridSize{0};
    bool isEditing = false;
    /// The one being dragged.
    Engine::Ref<SandboxProp> selectedProp;
    /// The one just taken from the list, which the keys and a gamepad go to first.
    Engine::Ref<SandboxProp> placedProp;
    /// The props that share a cell with another of their sorting layer.
    std::vector<Engine::Ref<SandboxProp>> uniqueOverlaps;
    /// In screen pixels.
    Engine::Vec2 TargetPosition{0};
    bool IsClicking = false;
    bool ClickStarted = false;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    static constexpr Engine::Vec3i nowhere{-1, -1, 0};

    static bool IsInsideArea(Engine::Vec2 point, Engine::Vec2 start, Engine::Vec2 end);
    void CreateProp(const Engine::Ref<DeployableItemDef>& item, int recordIndex, Engine::Vec3i cell);
    void Cover(int x, int y, const Engine::Ref<SandboxProp>& prop);
    /// Into the inventory, unless it has no room for it.
    bool ReturnProp(Engine::Ref<SandboxProp> prop);

    void SetTargetPosition(Engine::Vec2 position) { TargetPosition = position; }
    void OnClick() { IsClicking = ClickStarted = true; }
    void OnRelease() { IsClicking = false; }
    void OnUIOpened() { isEditing = true; }
    void OnUIClosed();
    /// While props crowd each other the panel cannot close, so the cancel key puts away the one held, or else the
    /// newest of them.
    void OnCancel();
    bool ReportPointer(bool isSo, Engine::Vec3& position) const;
    void PickUpAt(Engine::Vec2 point);
    void DragTo(Engine::Vec2 point);
    void DropAt(Engine::Vec2 point);

    /// By column and row: the props on each cell, and a count that passes 1 where two of one layer meet.
    std::vector<std::vector<std::vector<Engine::Ref<SandboxProp>>>> overlapMap;
    std::vector<std::vector<int>> overlapCount;
    /// The scene's path grid, and the cells of it that only props make solid.
    Engine::Ref<AStarGrid> pathGrid;
    std::vector<Node*> blockedCells;
    /// Both none in a scene that is shown without the managers.
    Engine::Ref<SandboxUI> panel;
    Engine::Ref<Services::PlayerControlsInputService> inputService;
};

}
