#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Brindlecove::Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    /// What is drawn, in the object's own space; empty without a sprite.
    Rect LocalBounds() const;

    Ref<Sprite> sprite;
    Color color;
    /// Mirrors the picture about its pivot, leaving children and colliders as they are.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The area that a sliced or tiled sprite fills, in local units.
    Vec2 size{1};

private:
    /// Its width or height is negative when flipped.
    Rect DrawnArea() const;
};

}
