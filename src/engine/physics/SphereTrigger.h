#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {

/// An area in three dimensions. When two begin to overlap, the components of both objects get `OnSphereEntered`.
/// Spheres know nothing of 2D colliders.
class SphereTrigger : public Component {
public:
    void Describe(Fields& fields) override;

    bool Overlaps(const SphereTrigger& other) const;

    /// In the object's own space. Under an uneven scale the radius takes the greatest of the three.
    Vec3 center{0};
    float radius = 0.5f;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Vec3 WorldCenter() const;
    float WorldRadius() const;
};

}
