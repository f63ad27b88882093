/*
 * Sets the lengths of its own rectangle to what its content would like, on the axes that are
 * switched on.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/content/Fields.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace Brindlecove::Engine {

void SizeFitter::Describe(Fields& fields) {
    fields("width", width);
    fields("height", height);
    fields("maxWidth", maxWidth);
}

void SizeFitter::Fit(Axis axis) {
    if (!(axis == AxisX ? width : height))
        return;
    // This includes the minimum size, but maxWidth has the last word: 420 becomes 300 under a
    // limit of 300.
    const float preferred = Layout::PreferredLength(Owner(), axis);
    RectTransform::Of(Owner()).SetLength(axis,
                                         axis == AxisX && maxWidth > 0 ? std::min(preferred, maxWidth) : preferred);
}

void SizeFitter::OnActivated() {
    Layout::MarkDirty(Owner());
}

}
