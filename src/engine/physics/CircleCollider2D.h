#pragma once

#include "engine/physics/Collider2D.h"

namespace Brindlecove::Engine {

/// A disc around the collider's offset. Under an uneven scale it stays round and takes the greater of the two.
class CircleCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void AddShapes(ShapeList& shapes) const override;

    float Radius() const { return radius; }
    void SetRadius(float value) { ChangeShape(radius, value); }

private:
    float radius = 0.5f;
};

}
