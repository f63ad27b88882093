#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class RegionDef;

/// Lets an authored button travel to a region.
class GoToSceneAction : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Action();

    Engine::Ref<RegionDef> target;
};

/// Lets an authored button go back to where the player last stood in the world.
class ReturnToLastSceneAction : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Return();
};

}
