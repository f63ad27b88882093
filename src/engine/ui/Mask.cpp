#include "engine/ui/Mask.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

void Mask::Describe(Fields& fields) {
    fields("padding", padding);
}

Rect Mask::Window() const {
    return padding.Shrink(RectTransform::Of(Owner()).LocalRect());
}

}
