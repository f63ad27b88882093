#pragma once

#include "engine/ui/Graphic.h"

namespace Brindlecove::Engine {

class Sprite;

enum class ImageType {
    Sliced, ///< Stretches only the middle of a sprite that has a border, and the whole of one that has none.
    Simple, ///< Stretches the whole sprite.
    Tiled,
    Filled, ///< Like `Sliced`, showing only `FillAmount` of it.
};

/// Which way a filled image grows. The round ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Shows a sprite in its rectangle, or a plain colour when it has none.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite);
    /// While there is one it is shown instead, as for a control's pressed look.
    Ref<Sprite> OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> newSprite) { overrideSprite = newSprite; }

    float FillAmount() const { return fillAmount; }
    /// Limits it to 0..1.
    void SetFillAmount(float amount);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float PreferredLength(Axis axis) const override;
    void Draw(DrawList& list) const override;

    ImageType type = ImageType::Sliced;
    FillMethod fillMethod = FillMethod::LeftToRight;
    /// Fits the sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    /// Canvas units to a pixel of a border or a tile.
    float borderScale = 1;

private:
    Ref<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void DrawWhole(DrawList& list, const Rect& area) const;
    void DrawBar(DrawList& list, const Rect& area) const;
    void DrawSector(DrawList& list, const Rect& area) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    float fillAmount = 1;
};

/// The largest rectangle of the shape of `size` in the middle of `area`.
Rect FitInside(const Rect& area, Vec2 size);

}
