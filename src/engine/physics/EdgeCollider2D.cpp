/*
 * Adds a segment between neighbouring points: three points give two segments, while one point or
 * none gives no shape.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/ShapeList.h"

namespace Brindlecove::Engine {

void EdgeCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("points", points);
}

void EdgeCollider2D::AddShapes(ShapeList& shapes) const {
    for (std::size_t i = 1; i < points.size(); ++i)
        shapes.AddSegment(Offset() + points[i - 1], Offset() + points[i]);
}

}
