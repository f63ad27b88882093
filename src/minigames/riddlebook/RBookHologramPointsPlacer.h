#pragma once

#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace Brindlecove {

/// Scatters the obstacles and goals over the sphere, clear of the avatar. Each hangs from a holder at the centre.
class RBookHologramPointsPlacer : public Engine::Component {
public:
    using Holders = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// The least distance from the avatar at which anything is placed.
    static constexpr float clearance = 1.6f;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Removes everything and places it anew.
    void Initialize();
    void ResetPlacers() { Initialize(); }
    void Clear();
    /// Fades every goal's icon out.
    void FadeGoalMaterial();
    Engine::Vec3 RandomicPositionOnSphere(int index) const;

    /// The placer's own object.
    Engine::Ref<Engine::SceneObject> center;
    Holders obstacles;
    Holders goals;
    Engine::Ref<Engine::SceneObject> player;
    int nObstacles = 8;
    int nGoals = 1;
    float radius = 8;
    Engine::Ref<Engine::Template> obstaclePrefab;
    Engine::Ref<Engine::Template> goalPrefab;

protected:
    void OnBegin() override;

private:
    /// Adds a holder to the list, with a copy of the template out on the surface.
    template <class Pin>
    Pin& Place(const Engine::Ref<Engine::Template>& source, const std::string& holderPrefix, Holders& holders);
};

}
