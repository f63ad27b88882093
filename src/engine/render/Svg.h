#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

/// The little that the engine has to know about SVG text.
namespace Brindlecove::Engine::Svg {

/// The value of an attribute of the root element; none when it has no such attribute, or there is no root.
std::optional<std::string_view> RootAttribute(std::string_view svg, std::string_view name);

/// All of a picture, as a `part` of it.
inline constexpr Rect wholePicture{Vec2(0), Vec2(1)};

/// Draws the picture, or a part of it, stretched to exactly this size. The part is measured in fractions of the
/// picture's width and height from its upper-left corner, and may reach beyond it. Throws `std::runtime_error` when it
/// cannot.
Bitmap Rasterise(std::string svg, int width, int height, const Rect& part = wholePicture);

/// Draws the rows from `first` to `first + count` of the picture, or of a part of it as for `Rasterise`, stretched to
/// `into`'s size, into those rows, so that a large picture can be drawn in parts at once. Once all parts are in,
/// `FinishRows` gives what `Rasterise` gives, but that long slanted edges stray less: the rasteriser drifts along an
/// edge from the top of each part. Throws `std::runtime_error` when it cannot.
void RasteriseRows(std::string svg, Bitmap& into, int first, int count, const Rect& part = wholePicture);
void FinishRows(Bitmap& bitmap);

}
