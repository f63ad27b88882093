#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Svg.h"

namespace Brindlecove::Engine {

/// An SVG picture. Loading reads only its measurements; it is rasterised when drawn, for the size it has on screen.
class Sprite : public Asset {
public:
    /// The margins that a sliced image does not stretch, in the picture's pixels.
    struct Margins {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    void Validate(Validator& validator) const override;

    /// The size in the picture's own pixels, which is its native size in the interface.
    Vec2 PixelSize() const { return pixelSize; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The size in world units.
    Vec2 Size() const { return pixelSize / pixelsPerUnit; }
    /// The point that sits at the object's position: (0, 0) is the lower-left corner and (1, 1) the upper-right.
    Vec2 Pivot() const { return pivot; }
    /// What the picture covers, in world units around its pivot.
    Rect Bounds() const;
    const Margins& Border() const { return border; }
    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }

    /// The picture, or a part of it as for `Svg::Rasterise`, stretched to exactly this size; empty, with an error in
    /// the log, when it cannot be drawn.
    Bitmap Rasterise(int width, int height, const Rect& part = Svg::wholePicture) const;
    /// Some rows of the picture stretched to `into`'s size, so that parts can be drawn on several threads: see
    /// `Svg::RasteriseRows`. It throws where `Rasterise` logs, and touches nothing but `into`.
    void RasteriseRows(Bitmap& into, int first, int count, const Rect& part = Svg::wholePicture) const;
    std::uint64_t PictureSourceId() const { return pictureSourceId; }

protected:
    void LoadFile(const std::filesystem::path& file, FieldReader& reader) override;

private:
    std::string svg;
    Vec2 pixelSize{1};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f};
    Margins border;
    std::uint64_t pictureSourceId = NewPictureSourceId();
};

}
