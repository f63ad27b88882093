/*
 * Exposes the circle's radius as a field and adds one circle at the offset to the shapes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/ShapeList.h"

namespace Brindlecove::Engine {

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("radius", radius);
}

void CircleCollider2D::AddShapes(ShapeList& shapes) const {
    shapes.AddCircle(Offset(), radius);
}

}
