/*
 * Turns a sprite into one draw call and the bounds that go with it. Both start from DrawnArea,
 * where a flip shows as a negative width or height. Draw hands that area on as it is, while
 * LocalBounds puts its corners back in order.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"

namespace Brindlecove::Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("drawMode", drawMode);
    fields("size", size);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite)
        return;
    const Rect area = DrawnArea();
    const float unitsPerPixel = 1 / sprite->PixelsPerUnit();
    switch (drawMode) {
    case SpriteDrawMode::Simple:
        return list.AddSprite(*sprite, area, color);
    case SpriteDrawMode::Sliced:
        return list.AddSlicedSprite(*sprite, area, color, unitsPerPixel);
    case SpriteDrawMode::Tiled:
        return list.AddTiledSprite(*sprite, area, color, unitsPerPixel);
    }
}

Rect SpriteRenderer::Bounds() const {
    return WorldBox(LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite)
        return {};
    const Rect area = DrawnArea();
    return {glm::min(area.min, area.max), glm::max(area.min, area.max)};
}

// Dereferences the sprite, so callers test it first. A pivot of (0.25, 0.5) and a 4 by 2 extent
// give x from -1 to 3; flipped, x runs from 1 to -3.
Rect SpriteRenderer::DrawnArea() const {
    const Vec2 extent =
        (drawMode == SpriteDrawMode::Simple ? sprite->Size() : size) * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    return {-sprite->Pivot() * extent, (1.0f - sprite->Pivot()) * extent};
}

}
