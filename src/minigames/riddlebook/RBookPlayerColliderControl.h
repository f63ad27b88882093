#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace Brindlecove {

class RBookObstacleController;

/// The avatar in front of the sphere: it collects the goals that are brought to it, and is sunk by obstacles.
class RBookPlayerColliderControl : public Engine::Component {
public:
    void OnSphereEntered(Engine::SphereTrigger& other) override;

protected:
    void OnCreated() override { anim = GetComponent<Engine::Animator>(); }

private:
    Engine::Routine TakeHit(Engine::Ref<RBookObstacleController> obstacle);

    Engine::Ref<Engine::Animator> anim;
};

}
