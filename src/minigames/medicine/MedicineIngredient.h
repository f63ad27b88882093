#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class RectTransform;
struct PointerEventData;
}

namespace Brindlecove {

class MedicineTableMix;
class MinigameHelpAction;

enum class MedicineTypeIngredient { tool, material };

/// A tool or a material on the shelves, which the player drags to the mixing table. Content binds its drag events.
class MedicineIngredient : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void BeginDrag();
    void DragHandler(const Engine::PointerEventData& pointer);
    void DropHandler(const Engine::PointerEventData& pointer);

    /// Goes into the medicine. A material is used up; a tool comes back to the shelf and calls for the next recipe.
    void CorrectMix();
    /// Shakes, and flies back to the shelf.
    void IncorrectMix();
    /// Glides into a slot of the table.
    void DefineNewParent(const Engine::Ref<Engine::SceneObject>& slot);
    void RestoreInitialPosition();

    /// Moves the item's anchors to its corners, where it stands.
    static void UIAnchorToCorners(Engine::RectTransform& item, const Engine::RectTransform& parent);
    void UICenterCorner();
    /// The collider remembers the rectangle's size, which changing parents and anchors would lose.
    void ResetSizeColliders();
    void RestoreSize();

    void OnAreaEntered(Engine::Collider2D& other) override { NoteOverlap(other, true); }
    void OnAreaStayed(Engine::Collider2D& other) override { NoteOverlap(other, true); }
    void OnAreaExited(Engine::Collider2D& other) override { NoteOverlap(other, false); }

    MedicineTypeIngredient type = MedicineTypeIngredient::tool;
    /// What recipes call it, and the name of its hint.
    std::string id;
    /// Its home, in the shelf's space so that it holds when the window changes shape.
    Engine::Vec2 initPos{0};
    Engine::Ref<Engine::SceneObject> tableMix;
    Engine::Ref<MedicineTableMix> tableMixScript;
    /// The shelf.
    Engine::Ref<Engine::SceneObject> originalParent;
    /// Where a right pair is gathered.
    Engine::Ref<Engine::SceneObject> completeMixPosition;
    /// While it overlaps the table.
    bool readyToMix = false;
    Engine::Ref<Engine::SceneObject> dropTableToolPos;
    Engine::Ref<Engine::SceneObject> dropTableMaterialPos;
    Engine::Ref<Engine::RectTransform> tranformRect;
    /// The state of the drag's smoothing.
    Engine::Vec3 velocity{0};
    Engine::Ref<MinigameHelpAction> helpAction;

protected:
    void OnCreated() override;
    void OnBegin() override;

private:
    void NoteOverlap(const Engine::Collider2D& other, bool overlaps);
    Engine::Routine Mix();
    Engine::Tween FlyHome(float duration);
};

}
