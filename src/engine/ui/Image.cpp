/*
 * Turns a sprite or plain colour into draw-list shapes that fit the object's rectangle. Draw
 * settles the area and then picks one of three routes: the whole image, a straight bar, or a
 * sector that sweeps round the centre. An override sprite replaces the picture but not the
 * preferred size, so swapping it leaves the layout alone.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brindlecove::Engine {

Rect FitInside(const Rect& area, Vec2 size) {
    // The smaller ratio wins so that both sides fit. A 50 by 50 picture in a 200 by 100 area has
    // ratios 4 and 2, and comes out 100 by 100.
    const Vec2 scale = area.Size() / size;
    const Vec2 half = size * std::min(scale.x, scale.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("type", type);
    fields("fillMethod", fillMethod);
    fields("fillAmount", fillAmount);
    fields("preserveAspect", preserveAspect);
    fields("borderScale", borderScale);
}

void Image::SetSprite(Ref<Sprite> newSprite) {
    if (std::exchange(sprite, newSprite) != newSprite)
        Layout::MarkDirty(Owner());
}

void Image::SetFillAmount(float amount) {
    // Written so that a value that is not a number fails the test and becomes 0, which std::min or
    // std::clamp would not ensure.
    fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::SetNativeSize() {
    if (const Ref<Sprite> shown = ShownSprite())
        GetRectTransform().SetSize(shown->PixelSize());
}

float Image::PreferredLength(Axis axis) const {
    // A sprite with a border is meant to stretch, so unless the type is Simple it asks for no
    // length of its own.
    const bool hasOwnSize = sprite && (type == ImageType::Simple || !sprite->HasBorder());
    return hasOwnSize ? sprite->PixelSize()[axis] : 0;
}

void Image::Draw(DrawList& list) const {
    Rect area = GetRectTransform().LocalRect();
    if (area.Size().x <= 0 || area.Size().y <= 0 || color.a <= 0)
        return;
    if (preserveAspect && ShownSprite())
        area = FitInside(area, ShownSprite()->PixelSize());

    // A filled image at 1 is complete, so it takes the ordinary route and is sliced like any
    // other.
    if (type != ImageType::Filled || fillAmount >= 1)
        DrawWhole(list, area);
    else if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise)
        DrawSector(list, area);
    else
        DrawBar(list, area);
}

void Image::DrawWhole(DrawList& list, const Rect& area) const {
    const Ref<Sprite> shown = ShownSprite();
    if (!shown)
        list.AddRect(area, color);
    else if (type == ImageType::Simple)
        list.AddSprite(*shown, area, color);
    else if (type == ImageType::Tiled)
        list.AddTiledSprite(*shown, area, color, borderScale);
    else
        list.AddSlicedSprite(*shown, area, color, borderScale);
}

void Image::DrawBar(DrawList& list, const Rect& area) const {
    const bool isHorizontal = fillMethod == FillMethod::LeftToRight || fillMethod == FillMethod::RightToLeft;
    const Axis axis = isHorizontal ? AxisX : AxisY;
    // The shown part as fractions of the area. RightToLeft at 0.25 gives x from 0.75 to 1, and the
    // other axis keeps its full 0 to 1.
    Vec2 from(0), to(1);
    if (fillMethod == FillMethod::LeftToRight || fillMethod == FillMethod::BottomToTop)
        to[axis] = fillAmount;
    else
        from[axis] = 1 - fillAmount;
    const Rect part{area.min + from * area.Size(), area.min + to * area.Size()};

    const Ref<Sprite> shown = ShownSprite();
    if (!shown) {
        list.AddRect(part, color);
    } else if (shown->HasBorder()) {
        // Cropping a bordered sprite by its texture would distort the border, so the whole is laid
        // out at full size and clipped. The corners keep their shape as the bar grows.
        list.PushClip(part);
        DrawWhole(list, area);
        list.PopClip();
    } else {
        // The same fractions serve as texture coordinates, so the picture is uncovered rather than
        // squeezed.
        list.AddPicture(list.PictureOf(*shown, area.Size()), part, color, from, to);
    }
}

void Image::DrawSector(DrawList& list, const Rect& area) const {
    // A fan from the centre to the rim. Steps of an eighth of a turn meet every corner.
    constexpr int steps = 8;
    const float fullTurn = (fillMethod == FillMethod::Clockwise ? 2 : -2) * std::numbers::pi_v<float>;
    std::vector<Vertex> corners{{area.Center(), color, Vec2(0.5f)}};
    std::vector<int> triangles;
    // The last step is cut to the exact amount. At 0.3 the steps run from 0 to 3, at 0, 0.125,
    // 0.25 and 0.3 of a turn, which makes three triangles. At 0 there is one rim point and no
    // triangle.
    for (int step = 0; step <= std::ceil(fillAmount * steps); ++step) {
        const float angle = std::min(static_cast<float>(step) / steps, fillAmount) * fullTurn;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point out from a circle to the edge of the
        // unit square: an eighth of a turn lands on the corner (1, 1). Sine for x and cosine for y
        // make angle 0 point to the top.
        const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        corners.push_back({area.min + uv * area.Size(), color, uv});
        // Vertex 0 is the centre and the rim point of a step has index step + 1, so this joins the
        // previous rim point to the new one.
        if (step > 0)
            triangles.insert(triangles.end(), {0, step, step + 1});
    }
    if (const Ref<Sprite> shown = ShownSprite())
        list.AddTriangles(list.PictureOf(*shown, area.Size()), corners, triangles);
    else
        list.AddTriangles(corners, triangles);
}

}
