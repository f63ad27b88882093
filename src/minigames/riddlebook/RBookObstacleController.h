#pragma once

#include "engine/content/Template.h"
#include "minigames/riddlebook/RBookPin.h"

namespace Brindlecove {

/// An obstacle that drifts over the sphere by turning its holder, on a new course every few seconds. All obstacles
/// share their materials, so fading one fades them all.
class RBookObstacleController : public RBookPin {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void SpawnObstacleColisionParticle() { SpawnEffect(collisionParticle); }
    void FadeIn() { FadeMaterials(1, 0.4f, 1); }
    /// Fades out.
    void Collect() { FadeMaterials(0, 0, 0.8f); }
    /// Never ends.
    Engine::Routine ChangeDirectionAndVelocity();

    /// Degrees a second.
    float moveSpeed = 15;
    /// The axis that the holder turns about, in its own space.
    Engine::Vec3 direction{0};
    Engine::Ref<Engine::Material> frontMaterial;
    Engine::Ref<Engine::Material> backMaterial;
    Engine::Ref<Engine::Template> collisionParticle;
    int index = 0;

protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void FadeMaterials(float alpha, float backAlpha, float backTime);
};

}
