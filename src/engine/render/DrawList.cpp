/*
 * Turns sprites, rectangles and free triangles from a local space into batched vertices and
 * indices in the card's pixels. Every shape ends in `Append`, which places the corners with the
 * current axes, adds them to the batch that `BatchFor` picks and records the call as a `Piece`.
 * Transform, tint, blend mode and clip count as they are at the moment of the call, so they must
 * be set before the shape is added. `Reset` starts a frame; `LeaveOutHidden`, run after the last
 * shape, walks the pieces backwards and has the arrays rebuilt without those that are covered.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Brindlecove::Engine {

namespace {

constexpr std::array quadTriangles{0, 1, 2, 0, 2, 3};

// The corners run around the rectangle, so 1 and 3 are the neighbours of 0, which `CoverOf`
// depends on. With `to` before `from` on an axis the quad comes out mirrored.
std::array<Vertex, 4> Quad(Vec2 from, Vec2 to, Color color, Vec2 uvFrom, Vec2 uvTo) {
    return {{{from, color, uvFrom},
             {{to.x, from.y}, color, {uvTo.x, uvFrom.y}},
             {to, color, uvTo},
             {{from.x, to.y}, color, {uvFrom.x, uvTo.y}}}};
}

// The sides may point any way: negative components push out the minimum, positive ones the
// maximum. Corner (10, 10) with sides (-4, 2) and (0, 6) gives (6, 10) to (10, 18).
Rect BoxAround(Vec2 corner, Vec2 sideA, Vec2 sideB) {
    return {corner + glm::min(sideA, 0.0f) + glm::min(sideB, 0.0f),
            corner + glm::max(sideA, 0.0f) + glm::max(sideB, 0.0f)};
}

/// Where the four lines of a sliced picture lie along one axis.
std::array<float, 4> SliceLines(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float length = std::abs(to - from);
    // Borders that do not fit shrink together, and the sign lets the lines run downwards for a
    // mirrored area. From 0 to 10 with borders 8 and 12 the scale is 0.5 and the lines are 0, 4,
    // 4, 10, which leaves the middle empty.
    const float scale = std::copysign(borders > length ? length / borders : 1, to - from);
    return {from, from + firstBorder * scale, to - lastBorder * scale, to};
}

bool IsEmpty(const Rect& box) {
    // Negated so that a box with a coordinate that is not a number counts as empty.
    return !(box.min.x < box.max.x && box.min.y < box.max.y);
}

/// Whether the corners, joined as `quadTriangles`, make a rectangle along the card's axes.
bool IsUprightRectangle(std::span<const DrawList::ScreenVertex> corners) {
    const auto at = [&](std::size_t corner) { return corners[corner].position; };
    // The first side may run along x or along y, so a quarter turn still passes. The comparisons
    // are exact.
    const bool isRectangle = (at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x) ||
                             (at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y);
    return isRectangle && at(0).x != at(2).x && at(0).y != at(2).y;
}

// Zero, negative values and NaN give 0, and values above 1 give 255. A half gives 127.5 + 0.5, so
// 128.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact for positive values, and far cheaper than lround.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}

Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

DrawList::DrawList(Atlas& atlas) : atlas(atlas) {}

void DrawList::Reset(Vec2 size, const Mat4& view) {
    screenSize = size;
    worldToScreen = view;
    tint = Color::White();
    blend = BlendMode::Normal;
    clips.clear();
    batches.clear();
    vertices.clear();
    indices.clear();
    pieces.clear();
    coverSources.clear();
    // Reads `worldToScreen`, so it must come after the new view is stored.
    SetTransform();
}

// Local points have no depth, so the z column is left out. Results are cut to two components,
// without a perspective division.
void DrawList::SetTransform(const Mat4& localToWorld) {
    xAxis = worldToScreen * localToWorld[0];
    yAxis = worldToScreen * localToWorld[1];
    origin = worldToScreen * localToWorld[3];
}

void DrawList::SetScreenTransform(const Mat4& localToScreen) {
    xAxis = localToScreen[0];
    yAxis = localToScreen[1];
    origin = localToScreen[3];
}

void DrawList::PushClip(const Rect& local) {
    // The clip is the upright box around the placed rectangle, so under rotation it lets through
    // more than the rectangle. It keeps y up, unlike the vertices, which `Append` turns over.
    Rect box = ScreenBox(local);
    if (!clips.empty()) {
        const Vec2 min = glm::max(box.min, clips.back().min);
        // The outer max keeps clips that do not meet from turning inside out. Within (0, 0) to
        // (10, 10), a clip from (20, 0) to (30, 10) becomes (20, 0) to (20, 10), which has no
        // width.
        box = {min, glm::max(min, glm::min(box.max, clips.back().max))};
    }
    clips.push_back(box);
    clipChanged = true;
}

void DrawList::PopClip() {
    if (!clips.empty())
        clips.pop_back();
    // Makes `BatchFor` begin a new batch, even when the clip that comes back equals that of the
    // latest one.
    clipChanged = true;
}

void DrawList::ClearClips() {
    while (!clips.empty())
        PopClip();
}

float DrawList::PixelsPerUnit() const {
    return std::max(glm::length(xAxis), glm::length(yAxis));
}

bool DrawList::IsVisible(const Rect& local) const {
    return IsOnScreen(ScreenBox(local));
}

bool DrawList::IsOnScreen(const Rect& box) const {
    // The innermost clip already lies within those around it, so it alone is tested. Boxes that
    // only touch an edge are not seen.
    const Vec2 min = glm::max(box.min, clips.empty() ? Vec2(0) : clips.back().min);
    const Vec2 max = glm::min(box.max, clips.empty() ? screenSize : clips.back().max);
    return min.x < max.x && min.y < max.y;
}

std::optional<Rect> DrawList::VisibleArea() const {
    constexpr float flat = 1e-6f;
    const glm::mat2 axes(xAxis, yAxis);
    // Parallel or vanishing axes have no usable inverse. The negated comparison also turns away
    // NaN.
    if (!(std::abs(glm::determinant(axes)) > flat))
        return std::nullopt;
    const glm::mat2 toLocal = glm::inverse(axes);
    // Takes the screen's lower-left corner and two sides back to local space. With 2 pixels a
    // unit, origin (100, 50) and a screen of 800 by 600, the box is (-50, -25) to (350, 275).
    return BoxAround(toLocal * -origin, toLocal[0] * screenSize.x, toLocal[1] * screenSize.y);
}

Picture DrawList::PictureOf(const Sprite& sprite, Vec2 size) {
    // Screen pixels for each pixel of the sprite. The larger axis decides, so that neither is too
    // coarse: 64 pixels shown 2 units wide at 48 pixels a unit need 1.5.
    const Vec2 scale = glm::abs(size) * Vec2(glm::length(xAxis), glm::length(yAxis)) / sprite.PixelSize();
    return atlas.PictureOf(sprite, std::max(scale.x, scale.y));
}

Picture DrawList::PictureOf(PictureKey key, const std::function<Bitmap()>& make) {
    const auto held = atlas.Find(key);
    return held ? *held : atlas.Add(key, make());
}

Picture DrawList::PictureOf(const LiveBitmap& bitmap) {
    return atlas.PictureOf(bitmap);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    if (color.a * tint.a <= 0)
        return;
    if (const Rect box = ScreenBox(area); IsOnScreen(box) && !AddOnScreenPart(sprite, area, box, color))
        AddPicture(PictureOf(sprite, area.Size()), area, color);
}

bool DrawList::AddOnScreenPart(const Sprite& sprite, const Rect& area, const Rect& box, Color color) {
    // A sprite that fits on a shared page is served by its steps, however much of it lies on the screen: the whole
    // pixels around its part there reach less than a pixel beyond the box on either side.
    constexpr float pixelsBeyond = 2;
    if (xAxis.y != 0 || yAxis.x != 0 || area.Width() == 0 || area.Height() == 0 ||
        std::max(box.Width(), box.Height()) + pixelsBeyond <= Atlas::largestShared)
        return false;
    // Whole pixels of the screen, from its lower-left corner, and where they lie on the sprite: (0, 0) is its
    // lower-left corner and (1, 1) its upper-right, as for a vertex.
    const Vec2 first = glm::floor(glm::max(box.min, Vec2(0)));
    const Vec2 last = glm::ceil(glm::min(box.max, screenSize));
    // `AddSprite` has found the box on the screen, so it has an extent on both axes and neither
    // scale is zero. A mirrored axis makes `uvFirst` the larger of the two points.
    const Vec2 scale(xAxis.x, yAxis.y);
    const auto toLocal = [&](Vec2 screen) { return (screen - origin) / scale; };
    const Vec2 uvFirst = (toLocal(first) - area.min) / area.Size();
    const Vec2 uvLast = (toLocal(last) - area.min) / area.Size();
    const Vec2 uvMin = glm::min(uvFirst, uvLast);
    const Vec2 uvMax = glm::max(uvFirst, uvLast);
    // The part counts y from the sprite's top, so the range is turned over: 0.25 to 1 becomes 0 to
    // 0.75.
    const Rect part{{uvMin.x, 1 - uvMax.y}, {uvMax.x, 1 - uvMin.y}};

    const auto picture = atlas.OnScreenPartOf(sprite, Vec2i(glm::round(last - first)), part, Vec2i(screenSize));
    if (!picture)
        return false;
    // The part's bitmap is not mirrored, so a mirrored sprite shows it from the other side.
    const Vec2 from(uvFirst.x < uvLast.x ? 0 : 1, uvFirst.y < uvLast.y ? 0 : 1);
    AddPicture(*picture, {toLocal(first), toLocal(last)}, color, from, 1.f - from);
    return true;
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel) {
    if (!sprite.HasBorder())
        return AddSprite(sprite, area, color);
    if (color.a * tint.a <= 0 || !IsVisible(area))
        return;

    const Sprite::Margins& border = sprite.Border();
    const Vec2 pixels = sprite.PixelSize();
    const auto xs = SliceLines(area.min.x, area.max.x, border.left * unitsPerPixel, border.right * unitsPerPixel);
    const auto ys = SliceLines(area.min.y, area.max.y, border.bottom * unitsPerPixel, border.top * unitsPerPixel);
    // The same borders as fractions of the picture. Borders of 16 in 64 pixels give 0, 0.25, 0.75,
    // 1, to be paired with 0, 16, 84, 100 in an area 100 units wide at one unit a pixel.
    const auto us = SliceLines(0, 1, border.left / pixels.x, border.right / pixels.x);
    const auto vs = SliceLines(0, 1, border.bottom / pixels.y, border.top / pixels.y);

    const Picture picture = PictureOf(sprite, pixels * unitsPerPixel);
    if (!picture)
        return;
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            Append(picture,
                   Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, color, {us[column], vs[row]},
                        {us[column + 1], vs[row + 1]}),
                   quadTriangles);
}

void DrawList::AddTiledSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel) {
    const std::optional<Rect> visible = VisibleArea();
    const Vec2 step = sprite.PixelSize() * unitsPerPixel * glm::sign(area.Size());
    // An area without width or height has a step of zero and is turned away by this too, before
    // anything is divided by the step.
    const bool isFinerThanPixels = std::min(std::abs(step.x), std::abs(step.y)) * PixelsPerUnit() < 1;
    if (!visible || isFinerThanPixels || color.a * tint.a <= 0 || !IsVisible(area))
        return;

    // All of these count copies of the sprite from the area's first corner.
    const Vec2 count = area.Size() / step;
    const Vec2 viewA = (visible->min - area.min) / step;
    const Vec2 viewB = (visible->max - area.min) / step;
    // A negative step swaps the ends of the view, hence min and max. An area of 10 from 0 with
    // step 4 holds 2.5 copies; seen from 5 to 9, the view is 1.25 to 2.25, so copies 1 and 2 are
    // drawn.
    const Vec2i first(glm::clamp(glm::min(viewA, viewB), Vec2(0), count));
    const Vec2i end(glm::ceil(glm::clamp(glm::max(viewA, viewB), Vec2(0), count)));

    const Picture picture = PictureOf(sprite, step);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 from(column, row);
            const Vec2 to = glm::min(from + 1.0f, count);
            AddTriangles(picture, Quad(area.min + from * step, area.min + to * step, color, Vec2(0), to - from),
                         quadTriangles);
        }
    }
}

void DrawList::AddPicture(const Picture& picture, const Rect& area, Color color, Vec2 uvMin, Vec2 uvMax) {
    AddTriangles(picture, Quad(area.min, area.max, color, uvMin, uvMax), quadTriangles);
}

void DrawList::AddRect(const Rect& area, Color color) {
    if (color.a * tint.a > 0)
        AddTriangles(Quad(area.min, area.max, color, Vec2(0), Vec2(0)), quadTriangles);
}

void DrawList::AddTriangles(const Picture& picture, std::span<const Vertex> corners, std::span<const int> triangles) {
    if (picture)
        Append(picture, corners, triangles);
}

void DrawList::AddTriangles(std::span<const Vertex> corners, std::span<const int> triangles) {
    Append(PlainColor(), corners, triangles);
}

Rect DrawList::ScreenBox(const Rect& local) const {
    return BoxAround(ToScreen(local.min), xAxis * local.Size().x, yAxis * local.Size().y);
}

Picture DrawList::PlainColor() const {
    // White from the latest batch's page lets a plain shape join that batch. An empty list has no
    // page to match and gives a default `Picture`, so plain shapes are appended without the test
    // that other pictures get.
    Picture plain = batches.empty() ? Picture() : atlas.WhiteOn(batches.back().page);
    plain.opaquePart = {Vec2(0), Vec2(1)};
    return plain;
}

DrawList::Batch& DrawList::BatchFor(int page) {
    // Only the latest batch can be joined: adding to an earlier one would paint beneath what came
    // between.
    if (batches.empty() || clipChanged || batches.back().page != page || batches.back().blend != blend) {
        const auto clip = clips.empty() ? std::nullopt : std::optional(clips.back());
        batches.push_back(
            {page, blend, clip, static_cast<int>(vertices.size()), 0, static_cast<int>(indices.size()), 0});
        clipChanged = false;
    }
    return batches.back();
}

void DrawList::Append(const Picture& picture, std::span<const Vertex> corners, std::span<const int> triangles) {
    if (triangles.empty() || corners.empty())
        return;
    Batch& batch = BatchFor(picture.page);
    const auto firstIndex = static_cast<int>(indices.size());
    const auto firstVertex = static_cast<int>(vertices.size());
    // Callers count corners from 0, so the batch's earlier corners are added: a second quad gets
    // 4, 5, 6, 4, 6, 7. `vertexCount` must not grow before this is done.
    for (const int corner : triangles)
        indices.push_back(batch.vertexCount + corner);
    // Corners mostly share a colour: it is made a pixel once.
    Pixel color = ToPixel(corners.front().color * tint);
    Rect box;
    for (std::size_t at = 0; at < corners.size(); ++at) {
        const Vertex& corner = corners[at];
        if (at > 0 && corner.color != corners[at - 1].color)
            color = ToPixel(corner.color * tint);
        const Vec2 point = ToScreen(corner.position);
        const Vec2 placed(point.x, screenSize.y - point.y);
        box = at == 0 ? Rect{placed, placed} : Rect{glm::min(box.min, placed), glm::max(box.max, placed)};
        // A point off the page would make the card refuse the whole batch.
        const Vec2 uv = picture.uvOrigin + picture.uvSize * glm::clamp(corner.uv, 0.0f, 1.0f);
        vertices.push_back({placed, color, uv});
    }
    batch.vertexCount += static_cast<int>(corners.size());
    batch.indexCount += static_cast<int>(triangles.size());
    // `CoverOf` reads four corners in the order of `Quad`, so other shapes hand on a default
    // `Picture` instead of their own.
    const bool isQuad = corners.size() == 4 && std::ranges::equal(triangles, quadTriangles);
    AddPiece(isQuad ? picture : Picture(), corners, box, firstIndex, firstVertex);
}

void DrawList::AddPiece(const Picture& picture, std::span<const Vertex> corners, const Rect& box, int firstIndex,
                        int firstVertex) {
    pieces.push_back({static_cast<int>(batches.size()) - 1, firstIndex, static_cast<int>(indices.size()) - firstIndex,
                      firstVertex, box, box});
    const Rect& part = picture.opaquePart;
    // Additive paint lets what is beneath show through, and a clip could cut the rectangle short,
    // so neither may hide anything.
    const bool mayCover =
        part.min.x < part.max.x && part.min.y < part.max.y && blend == BlendMode::Normal && clips.empty();
    // An entry is added even when it is empty, because `LeaveOutHidden` looks up a piece's source
    // by the same index.
    coverSources.push_back(
        mayCover ? std::optional(CoverSource{part,
                                             {glm::clamp(corners[0].uv, 0.f, 1.f), glm::clamp(corners[1].uv, 0.f, 1.f),
                                              glm::clamp(corners[3].uv, 0.f, 1.f)}})
                 : std::nullopt);
}

std::optional<Rect> DrawList::CoverOf(const Piece& piece, const CoverSource& source) const {
    const Rect& part = source.opaquePart;
    const auto placed = std::span(vertices).subspan(static_cast<std::size_t>(piece.firstVertex), 4);
    // Where the picture and every corner are opaque, so is each pixel sampled between them.
    if (!std::ranges::all_of(placed, [](const ScreenVertex& corner) { return corner.color.a == 255; }) ||
        !IsUprightRectangle(placed))
        return std::nullopt;
    // Along the rectangle's sides the picture's points change evenly: solve for where the part's corners lie.
    const auto& [uv0, uv1, uv3] = source.uvs;
    // The columns tell how far the picture's point moves along the two sides that meet in corner
    // 0. The inverse turns a point of the picture into fractions of those sides.
    const glm::mat2 sides(uv1 - uv0, uv3 - uv0);
    if (glm::determinant(sides) == 0)
        return std::nullopt;
    const glm::mat2 toSides = glm::inverse(sides);
    const Rect box{glm::min(placed[0].position, placed[2].position), glm::max(placed[0].position, placed[2].position)};
    Rect cover{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& uv : {part.min, part.max, Vec2(part.min.x, part.max.y), Vec2(part.max.x, part.min.y)}) {
        // Where a side shows the picture from 0.5 to 1 and the opaque part is 0.25 to 0.75, the
        // fractions are -0.5 and 0.5. Clamped to 0 and 0.5, they cover the side's first half.
        const Vec2 along = glm::clamp(toSides * (uv - uv0), 0.f, 1.f);
        const Vec2 point = placed[0].position + (placed[1].position - placed[0].position) * along.x +
                           (placed[3].position - placed[0].position) * along.y;
        cover = {glm::min(cover.min, point), glm::max(cover.max, point)};
    }
    // A side that reaches the rectangle's lies exactly on it, so that neighbours still meet without a gap.
    constexpr float onTheSide = 1e-3f;
    cover.min = glm::mix(cover.min, box.min, glm::lessThan(glm::abs(cover.min - box.min), Vec2(onTheSide)));
    cover.max = glm::mix(cover.max, box.max, glm::lessThan(glm::abs(cover.max - box.max), Vec2(onTheSide)));
    cover = {glm::max(cover.min, box.min), glm::min(cover.max, box.max)};
    if (cover.min.x >= cover.max.x || cover.min.y >= cover.max.y)
        return std::nullopt;
    return cover;
}

void DrawList::LeaveOutHidden() {
    covered.Reset(screenSize);
    bool isAnyHidden = false;
    // Only what is painted later can hide a piece, so the pieces are looked at from the last.
    for (std::size_t index = pieces.size(); index-- > 0;) {
        Piece& piece = pieces[index];
        // Must be asked before the piece's own cover is added, or the piece would hide itself.
        piece.seen = covered.Uncovered(piece.box);
        // The second test leaves pieces that are off the screen or have no area unmarked, since no
        // cover is what hides them.
        piece.isHidden = IsEmpty(piece.seen) &&
                         !IsEmpty(Rect{glm::max(piece.box.min, Vec2(0)), glm::min(piece.box.max, screenSize)});
        isAnyHidden = isAnyHidden || piece.isHidden;
        if (const auto& source = coverSources[index]; source && !piece.isHidden && covered.TakesMore(piece.box))
            if (const std::optional<Rect> cover = CoverOf(piece, *source))
                covered.Add(*cover);
    }
    if (isAnyHidden)
        KeepSeenPieces();
}

void DrawList::KeepSeenPieces() {
    keptBatches.clear();
    keptVertices.clear();
    keptIndices.clear();
    keptPieces.clear();
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        if (piece.isHidden)
            continue;
        const Batch& from = batches[static_cast<std::size_t>(piece.batch)];
        // A piece does not store its number of corners: they end where the batch's next piece
        // starts, or with the batch. In a batch of 12 corners from 8, a last piece at 16 has 20 -
        // 16 = 4.
        const int end = index + 1 < pieces.size() && pieces[index + 1].batch == piece.batch
                            ? pieces[index + 1].firstVertex
                            : from.firstVertex + from.vertexCount;
        AppendKept(from, piece, end - piece.firstVertex);
        // Compacts in place: the kept count never runs ahead of `index`, so no source is
        // overwritten before it is read.
        coverSources[keptPieces.size() - 1] = coverSources[index];
    }
    coverSources.resize(keptPieces.size());
    std::swap(batches, keptBatches);
    std::swap(vertices, keptVertices);
    std::swap(indices, keptIndices);
    std::swap(pieces, keptPieces);
}

void DrawList::AppendKept(const Batch& from, const Piece& piece, int vertexCount) {
    // Compared afresh, so batches that only a hidden one, or a clip that came back unchanged, kept
    // apart are now joined.
    if (keptBatches.empty() || keptBatches.back().page != from.page || keptBatches.back().blend != from.blend ||
        keptBatches.back().clip != from.clip)
        keptBatches.push_back({from.page, from.blend, from.clip, static_cast<int>(keptVertices.size()), 0,
                               static_cast<int>(keptIndices.size()), 0});
    Batch& batch = keptBatches.back();
    // An index counts from its batch's first corner, which is now elsewhere.
    const int shift = batch.vertexCount - (piece.firstVertex - from.firstVertex);
    keptPieces.push_back(piece);
    keptPieces.back().batch = static_cast<int>(keptBatches.size()) - 1;
    keptPieces.back().firstIndex = static_cast<int>(keptIndices.size());
    keptPieces.back().firstVertex = static_cast<int>(keptVertices.size());
    // Behind a hidden first quad, the second's indices 4, 5, 6, 4, 6, 7 are shifted by 0 - 4 to 0,
    // 1, 2, 0, 2, 3.
    for (int index = piece.firstIndex; index < piece.firstIndex + piece.indexCount; ++index)
        keptIndices.push_back(indices[static_cast<std::size_t>(index)] + shift);
    const auto corners =
        std::span(vertices).subspan(static_cast<std::size_t>(piece.firstVertex), static_cast<std::size_t>(vertexCount));
    keptVertices.insert(keptVertices.end(), corners.begin(), corners.end());
    batch.vertexCount += vertexCount;
    batch.indexCount += piece.indexCount;
}

}
