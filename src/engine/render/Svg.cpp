/*
 * Draws SVG text at an exact pixel size by rewriting attributes of its root element and handing
 * the text to SDL_image. Rasterise runs RasteriseRows over the full height and then FinishRows; a
 * caller that draws in parts calls RasteriseRows for each range of rows and FinishRows once at the
 * end. StretchRows edits the text, so every call works on its own copy. Attributes are found by a
 * small scan of the root tag, not by an XML parser.
 */
#include "engine/render/Svg.h"

#include "engine/core/Math.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Brindlecove::Engine::Svg {

namespace {

constexpr std::string_view spaces = " \t\r\n";
constexpr auto nowhere = std::string_view::npos;

/// Where the root element's attributes begin.
std::size_t FindRoot(std::string_view svg) {
    constexpr std::string_view opening = "<svg";
    for (std::size_t at = svg.find('<'); at != nowhere; at = svg.find('<', at + 1)) {
        if (svg.substr(at).starts_with(opening))
            return at + opening.size();
        // Jumps over a comment, so that a "<svg" inside it is not taken for the root. An unclosed
        // comment yields npos, which min lowers to the text's length; otherwise at + 1 would wrap
        // to 0 and the search would start again.
        if (svg.substr(at).starts_with("<!--"))
            at = std::min(svg.find("-->", at), svg.size());
    }
    return nowhere;
}

void SetRootAttribute(std::string& svg, std::string_view name, std::string_view value) {
    // The value found is a view into svg itself, so the distance between the two pointers is its
    // offset. The insert below needs a root element, which StretchRows ensures by asking for a
    // width and a height first.
    if (const auto old = RootAttribute(svg, name))
        svg.replace(static_cast<std::size_t>(old->data() - svg.data()), old->size(), value);
    else
        svg.insert(FindRoot(svg), fmt::format(" {}=\"{}\"", name, value));
}

/// Smooth scaling mixes in the colour of clear pixels too, and theirs is black. The rasteriser mends those beside a
/// shape; this mends those that touch it at a corner, so that no dark fringe is left.
void SpreadColorToCorners(Bitmap& bitmap) {
    const auto spread = [&](Pixel from, int column, int row) {
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, bitmap.height - 1); ++y)
            if (Pixel& to = bitmap.At(column, y); to.a == 0)
                to = {from.r, from.g, from.b, 0};
    };
    // Looks for each step between a clear and a covered pixel along a row, and colours the clear
    // one and those directly above and below it. Alpha stays 0, so these writes do not change what
    // later comparisons see.
    for (int row = 0; row < bitmap.height; ++row) {
        const Pixel* line = &bitmap.At(0, row);
        for (int column = 1; column < bitmap.width; ++column) {
            if (line[column].a != 0 && line[column - 1].a == 0)
                spread(line[column], column - 1, row);
            else if (line[column].a == 0 && line[column - 1].a != 0)
                spread(line[column - 1], column, row);
        }
    }
}

}

std::optional<std::string_view> RootAttribute(std::string_view svg, std::string_view name) {
    for (std::size_t at = FindRoot(svg); (at = svg.find_first_not_of(spaces, at)) != nowhere;) {
        const std::size_t opening = svg.find_first_of("\"'>", at);
        if (opening == nowhere || svg[opening] == '>')
            break;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t closing = svg.find(svg[opening], opening + 1);
        if (closing == nowhere)
            break;
        // Compares the whole name, up to the equals sign or a space, so "width" does not match
        // "stroke-width".
        if (svg.substr(at, svg.find_first_of("= \t\r\n", at) - at) == name)
            return svg.substr(opening + 1, closing - opening - 1);
        at = closing + 1;
    }
    return std::nullopt;
}

namespace {

/// The loader's own scaling keeps the proportions, which leaves a half-covered row: a seam between tiles. So the
/// picture is stretched through its view box, here only the part of it that covers the rows wanted.
void StretchRows(std::string& svg, Vec2i size, int first, int count, const Rect& part) {
    const auto ownWidth = RootAttribute(svg, "width");
    const auto ownHeight = RootAttribute(svg, "height");
    if (!ownWidth || !ownHeight)
        throw std::runtime_error("the picture has no width and height");

    const bool isWhole = first == 0 && count == size.y && part == wholePicture;
    const auto viewBox = RootAttribute(svg, "viewBox");
    // The two views point into svg and may dangle once it is edited. They are therefore formatted
    // into a new string first and not used again.
    if (!viewBox)
        SetRootAttribute(svg, "viewBox", fmt::format("0 0 {} {}", *ownWidth, *ownHeight));
    if (!isWhole) {
        std::string text(*RootAttribute(svg, "viewBox"));
        std::ranges::replace(text, ',', ' ');
        std::istringstream numbers(text);
        std::array<double, 4> box{};
        for (double& number : box)
            numbers >> number;
        if (numbers.fail())
            throw std::runtime_error("the picture's view box is not four numbers");
        // With a view box of "0 0 100 50", the whole picture, 200 rows in all, and rows 50 to 149
        // wanted, rowHeight is 0.25 and the new box is "0 12.5 100 25".
        const double left = box[0] + part.min.x * box[2];
        const double top = box[1] + part.min.y * box[3];
        const double rowHeight = part.Height() * box[3] / size.y;
        SetRootAttribute(
            svg, "viewBox",
            fmt::format("{} {} {} {}", left, top + first * rowHeight, part.Width() * box[2], count * rowHeight));
    }
    SetRootAttribute(svg, "width", std::to_string(size.x));
    SetRootAttribute(svg, "height", std::to_string(count));
    SetRootAttribute(svg, "preserveAspectRatio", "none");
}

}

Bitmap Rasterise(std::string svg, int width, int height, const Rect& part) {
    Bitmap bitmap(width, height);
    RasteriseRows(std::move(svg), bitmap, 0, height, part);
    FinishRows(bitmap);
    return bitmap;
}

void RasteriseRows(std::string svg, Bitmap& into, int first, int count, const Rect& part) {
    // The loader gives clear pixels the colour of a shape beside them. One row more on each side lets it see the
    // shapes across a seam.
    if (into.IsEmpty() || first < 0 || count < 1 || first + count > into.height)
        throw std::runtime_error(fmt::format("there are no rows {} to {} to draw", first, first + count));
    // For first 100 and count 50 of 200 rows, top is 99 and bottom 151, so 52 rows are drawn. The
    // copy below then skips one row and takes 50. At the bitmap's own edges there is no extra row.
    const int top = std::max(first - 1, 0);
    const int bottom = std::min(first + count + 1, into.height);
    StretchRows(svg, {into.width, into.height}, top, bottom - top, part);

    // SDL reads straight from svg's memory here, so the string must stay alive and unchanged until
    // the picture is loaded.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> text(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(text.get()), SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    // The copy below relies on these sizes: with others it would read or write past the ends of
    // rows.
    if (surface->w != into.width || surface->h != bottom - top)
        throw std::runtime_error("the picture came out at another size");

    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels) + (first - top) * surface->pitch;
    SDL_ConvertPixels(surface->w, count, surface->format->format, rows, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      &into.At(0, first), into.width * static_cast<int>(sizeof(Pixel)));
}

// Spreading reaches one row up and down, across the seams between parts, so it has to wait until
// all of them are in.
void FinishRows(Bitmap& bitmap) {
    SpreadColorToCorners(bitmap);
}

}
