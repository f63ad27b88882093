#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brindlecove::Engine {

/// Tells a layout group or a size fitter how to treat its object. Call `Layout::MarkDirty` after changing it.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// The parent's group leaves the object where its own anchors put it, as for a backdrop or a highlight.
    bool ignoreLayout = false;
    Vec2 minSize{0};
    /// Negative along an axis for what the content would like.
    Vec2 preferredSize{-1};
    /// Above 0, the object takes this share of the room that is left over along a row or column.
    float flexible = 0;
};

}
