#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace Brindlecove {

class CharacterDef;

/// The board with the player on it. It rides to the right ever faster, changes lanes, and is knocked back by obstacles.
class HoverboardPlayerController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void OnAreaEntered(Engine::Collider2D& other) override;

    /// The board's lane; 0 is the lowest.
    int PositionIndex() const { return positionIndex; }
    void SetPositionIndex(int index);

    /// Changes lane each time the stick leaves the middle, or crosses it.
    void OnMoveInput(Engine::Vec2 direction);
    void Move(bool up);
    /// One lane up for the id 1, and one down for any other. A board that is being knocked back follows on landing.
    void MoveWithLaneButton(int laneID);
    void SetPositionOnGround();
    /// Adds the way since the last call, and returns the total.
    float MeasuringDistance();

    Engine::Ref<CharacterDef> playerDef;
    /// The world y of each lane, lowest first.
    std::vector<float> positionsOnGround;
    /// False while it is knocked back.
    bool canMove = true;
    float speedMovement = 10;
    Engine::Ref<Engine::Animator> anim;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void GlideToLane();
    Engine::Routine KnockBack();

    int positionIndex = 1;
    float initialSpeed = 0;
    float maxSpeed = 0;
    Engine::Vec3 lastPosition{0};
    float distanceTravelled = 0;
    float lastStickY = 0;
};

}
