/*
 * Supplies the clip window that a canvas applies to an object's descendants, and has the UiSystem
 * update its record of the object's parts whenever the mask comes or goes.
 */
#include "engine/ui/Mask.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiSystem.h"

namespace Brindlecove::Engine {

void Mask::Describe(Fields& fields) {
    fields("padding", padding);
}

void Mask::OnActivated() {
    GetSystem<UiSystem>().UpdateParts(Owner());
}

void Mask::OnDeactivated() {
    GetSystem<UiSystem>().UpdateParts(Owner());
}

Rect Mask::Window() const {
    return padding.Shrink(RectTransform::Of(Owner()).LocalRect());
}

}
