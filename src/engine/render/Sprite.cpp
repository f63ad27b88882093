/*
 * Reads an SVG's measurements from its root element and keeps the text, which is parsed into
 * pixels only on request. Faults go to the reader while loading and to the validator afterwards.
 * The optional attributes keep their defaults when they are absent or faulty.
 */
#include "engine/render/Sprite.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldReader.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"
#include "engine/render/Svg.h"

#include <array>
#include <sstream>
#include <stdexcept>

namespace Brindlecove::Engine {

namespace {

/// The numbers in an attribute of the root element. None when it is absent, and after a fault.
template <std::size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(std::string_view svg, std::string_view attribute,
                                                    FieldReader& reader) {
    const auto text = Svg::RootAttribute(svg, attribute);
    if (!text)
        return std::nullopt;

    std::istringstream stream{std::string(*text)};
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        stream >> number;
    // A failed read leaves the stream failed, so one check covers all the numbers.
    const bool hasAll = !stream.fail();
    std::string unit;
    // The next word must be "px" or absent, so "100%" is refused.
    stream >> unit;

    const FieldReader::Step step(reader, attribute);
    if (!reader.Expect(hasAll && (unit.empty() || unit == "px"),
                       Count == 1 ? "a number" : fmt::format("{} numbers", Count)))
        return std::nullopt;
    return numbers;
}

/// The view box is the picture's own pixels: one of another size would scale the drawing, or crop it. Without one,
/// the width and height serve.
void CheckViewBox(std::string_view svg, Vec2 size, FieldReader& reader) {
    const auto text = Svg::RootAttribute(svg, "viewBox");
    const auto box = text ? ReadNumbers<4>(svg, "viewBox", reader) : std::nullopt;
    if (box && ((*box)[2] != size.x || (*box)[3] != size.y)) {
        const FieldReader::Step step(reader, "viewBox");
        reader.Fail(fmt::format("\"{}\" is {} by {}, but the picture is {} by {} pixels: make it \"{} {} {} {}\", or "
                                "set width and height to {} and {}",
                                *text, (*box)[2], (*box)[3], size.x, size.y, (*box)[0], (*box)[1], size.x, size.y,
                                (*box)[2], (*box)[3]));
    }
}

}

void Sprite::LoadFile(const std::filesystem::path& file, FieldReader& reader) {
    std::string text = ReadWholeFile(file).value_or("");
    const float width = ReadNumbers<1>(text, "width", reader).value_or(std::array{0.f})[0];
    const float height = ReadNumbers<1>(text, "height", reader).value_or(std::array{0.f})[0];
    // A missing or malformed size arrives here as 0. Returning now leaves the members as they
    // were.
    if (!reader.Expect(width > 0 && height > 0, "an <svg> element with a width and a height"))
        return;
    CheckViewBox(text, {width, height}, reader);
    svg = std::move(text);
    pixelSize = {width, height};

    // `text` has been moved from, so the remaining attributes are read from `svg`.
    if (const auto ppu = ReadNumbers<1>(svg, "data-ppu", reader);
        ppu && reader.Expect((*ppu)[0] > 0, "a data-ppu above 0"))
        pixelsPerUnit = (*ppu)[0];
    if (const auto point = ReadNumbers<2>(svg, "data-pivot", reader))
        pivot = {(*point)[0] / width, 1 - (*point)[1] / height};
    if (const auto margins = ReadNumbers<4>(svg, "data-border", reader)) {
        const auto [left, top, right, bottom] = *margins;
        // Opposite margins may meet but not overlap: at a width of 64, 40 and 24 fit, 40 and 25 do
        // not.
        const bool fits = std::ranges::min(*margins) >= 0 && left + right <= width && top + bottom <= height;
        if (reader.Expect(fits, "a data-border that fits inside the picture"))
            border = {left, top, right, bottom};
    }
}

void Sprite::Validate(Validator& validator) const {
    for (const std::string_view element : {"text", "use", "image", "clipPath", "mask", "filter", "pattern"}) {
        // Each name is reported at most once, however often it occurs.
        if (svg.find(fmt::format("<{}", element)) != std::string::npos)
            validator.Fail(fmt::format("<{}> is not drawn", element));
    }
}

Rect Sprite::Bounds() const {
    // A sprite of 2 by 1 units with its pivot at (0.5, 0) spans (-1, 0) to (1, 1).
    return {-pivot * Size(), (1.f - pivot) * Size()};
}

Bitmap Sprite::Rasterise(int width, int height, const Rect& part) const {
    Bitmap bitmap;
    // When rasterising throws, the assignment never happens and the bitmap stays empty.
    if (!svg.empty())
        Guarded(*this, Path(), [&] { bitmap = Svg::Rasterise(svg, width, height, part); });
    return bitmap;
}

void Sprite::RasteriseRows(Bitmap& into, int first, int count, const Rect& part) const {
    // Without this, the caller could take untouched rows for a drawn picture.
    if (svg.empty())
        throw std::runtime_error("the picture is empty");
    Svg::RasteriseRows(svg, into, first, count, part);
}

}
