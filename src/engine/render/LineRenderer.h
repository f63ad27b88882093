#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace Brindlecove::Engine {

/// A smooth-edged line between two points of the world, whose width and colour change from its start to its end.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    void SetEnds(Vec3 from, Vec3 to);

    /// In world space: the object's own transform plays no part.
    Vec3 start{0};
    Vec3 end{0};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colorGradient;
};

}
