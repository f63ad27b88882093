#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove::Engine {
class Camera;
class Image;
class Sprite;
}

namespace Brindlecove {

class CharacterDef;
class Character;
class IWorldPosition;
class RegionDef;
class QuestEventNode;

/// An arrow beside the player that turns towards a quest node's place, or towards the exit that leads there, and fades
/// as the player comes close. `UIManager::UpdateQuestPointers` makes them.
class ObjectivePointer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Takes aim at `nodeReference`. A pointer that has nothing to aim at destroys its object.
    void Initialize();
    /// Whether the arrow shows at that point of the screen, where a finger or the mouse may press it.
    bool IsDrawnAt(Engine::Vec2 screenPoint) const;

    Engine::Ref<Engine::Sprite> primaryArrow;
    Engine::Ref<Engine::Sprite> secondaryArrow;
    Engine::Ref<QuestEventNode> nodeReference;
    Engine::Vec3 pointTowardsPosition{0};
    bool isInTargetRegion = false;

protected:
    /// Late, so that the camera has moved.
    void OnLateFrame() override;

private:
    bool IsPrimary() const;
    /// The region where the arrow's place lies: the node's, or the chart table's when the way lies through it.
    Engine::Ref<RegionDef> PlaceRegion() const;
    /// The person at the place, if it is one.
    Engine::Ref<CharacterDef> TargetCharacter() const;
    void AimAtPlace();
    bool AimAtExit();
    /// Turns the arrow about this point of the screen towards its target, sizes it by the distance, keeps it off faces,
    /// and gives its strength.
    float PlaceAt(Engine::Vec3 origin, const Engine::Camera& camera, bool isSideQuestStart);
    /// Moves the arrow out along itself until it leaves the player's name and the faces of the people about free.
    void KeepOffFaces(const Character& player, float pixelsPerUnit);
    /// The faces that the arrow keeps off, each with some room round it: the player's and those of the people about,
    /// but for the person it points at.
    std::vector<Engine::Rect> FacesInTheWay(const Character& player, float pixelsPerUnit) const;
    bool IsOnAnyOf(const std::vector<Engine::Rect>& rects) const;
    /// Whether the arrow lies on the person it points at, anywhere from their name to their feet: they are then in
    /// plain view, and an arrow drawn over them would only hide them.
    bool IsOnTarget(const Engine::Camera& camera, float pixelsPerUnit) const;

    Engine::Ref<Engine::Image> arrowRenderer;
    Engine::Ref<IWorldPosition> nodeWorldPosition;
    /// The arrow's authored distance from the point that it turns about.
    float arrowReach = 0;
    /// The node's quest starts in another level, which the chart table takes the player to.
    bool isThroughTheChart = false;
};

}
