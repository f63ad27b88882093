/*
 * Exposes the box's size as a field and adds one box at the offset to the shapes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/ShapeList.h"

namespace Brindlecove::Engine {

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("size", size);
}

void BoxCollider2D::AddShapes(ShapeList& shapes) const {
    shapes.AddBox(Offset(), size);
}

}
