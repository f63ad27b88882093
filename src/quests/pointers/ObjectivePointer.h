#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class Sprite;
}

namespace Brindlecove {

class Character;
class IWorldPosition;
class QuestEventNode;

/// An arrow beside the player that turns towards a quest node's place, or towards the exit that leads there, and fades
/// as the player comes close. `UIManager::UpdateQuestPointers` makes them.
class ObjectivePointer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Takes aim at `nodeReference`. A pointer that has nothing to aim at destroys its object.
    void Initialize();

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
    void AimAtPlace();
    bool AimAtExit();
    void KeepOffNametag(const Character& player);

    Engine::Ref<Engine::Image> arrowRenderer;
    Engine::Ref<IWorldPosition> nodeWorldPosition;
    /// The arrow's authored distance from the point that it turns about.
    float arrowReach = 0;
};

}
