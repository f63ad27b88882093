#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/ChangedArea.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Brindlecove::Engine {

namespace {

/// Light is smooth, so the light map has a pixel for every two of the screen's each way, and on a large screen fewer:
/// the edge of a shadow blurs over a few pixels more, which does not show, and painting and blending the map costs a
/// software renderer a quarter as much.
constexpr int screenPixelsPerLightPixel = 2;
constexpr int tallestLightMap = 1080;

/// Screen points have y up, the card's pixels y down.
SDL_Rect ToCardPixels(const Rect& area, float screenHeight) {
    const Vec2i first(glm::round(Vec2(area.min.x, screenHeight - area.max.y)));
    const Vec2i last(glm::round(Vec2(area.max.x, screenHeight - area.min.y)));
    return {first.x, first.y, last.x - first.x, last.y - first.y};
}

/// A box of whole pixels in the card's space.
SDL_Rect ToWholePixels(const Rect& area) {
    const Vec2i first(area.min);
    const Vec2i last(area.max);
    return {first.x, first.y, last.x - first.x, last.y - first.y};
}

Vec2i LightMapSize(Vec2i screen) {
    const int height = std::clamp(screen.y / screenPixelsPerLightPixel, 1, tallestLightMap);
    return {std::max(1, screen.x * height / screen.y), height};
}

/// The area widened to whole pixels of a light map of `size`, and by one more on the far sides: a clip is measured in
/// the screen's points and cut short once scaled, which would leave the last row and column of a box at the screen's
/// edge unpainted.
Rect OnLightMap(const Rect& area, Vec2i size, Vec2i screen) {
    if (area.Size() == Vec2(screen))
        return area;
    const Vec2 scale = Vec2(size) / Vec2(screen);
    return {glm::floor(glm::floor(area.min * scale) / scale), glm::ceil((glm::ceil(area.max * scale) + 1.f) / scale)};
}

}

void Painter::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Painter::Painter(SDL_Renderer* renderer, Atlas& atlas, bool windowKeepsPicture)
    : renderer(renderer), atlas(atlas), windowKeepsPicture(windowKeepsPicture) {
    // Pixels that wait for the next picture add up: a scene's first frame would hold all of them at once.
    atlas.SetUploader([this](Atlas::Page& page) { Upload(page); });
}

Painter::~Painter() {
    atlas.SetUploader(nullptr);
}

void Painter::Present(const Frame& frame) {
    if (!Paint(frame, true)) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, picture.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
}

Bitmap Painter::Capture(const Frame& frame) {
    Paint(frame, false);
    Bitmap bitmap(frame.size.x, frame.size.y);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * static_cast<int>(sizeof(Pixel))) != 0)
        throw std::runtime_error(std::string("Could not read the picture: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer, nullptr);
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

Painter::Texture Painter::MakeTexture(Vec2i size, int access) {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    if (!texture)
        throw std::runtime_error(std::string("Could not make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Painter::Texture Painter::MakeCopy(Vec2i size) {
    Texture texture = MakeTexture(size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
}

void Painter::FollowAtlas() {
    std::erase_if(opaquePages, [&](int page) { return !atlas.Pages().contains(page); });
    if (std::erase_if(pages, [&](const auto& page) { return !atlas.Pages().contains(page.first); }) > 0)
        pagesChanged = true;
    for (auto& [id, page] : atlas.Pages())
        Upload(page);
}

void Painter::Upload(Atlas::Page& page) {
    if (page.uploads.empty())
        return;
    pagesChanged = true;
    Texture& texture = pages[page.id];
    if (!texture)
        opaquePages.insert(page.id);
    FollowRows(texture, page);
    for (const auto& [corner, bitmap, needsFrame] : page.uploads) {
        if (!bitmap.IsOpaque())
            opaquePages.erase(page.id);
        const auto copy = [&](Vec2i to, Vec2i size, Vec2i from) {
            const SDL_Rect area{to.x, to.y, size.x, size.y};
            SDL_UpdateTexture(texture.get(), &area, &bitmap.At(from.x, from.y),
                              bitmap.width * static_cast<int>(sizeof(Pixel)));
        };
        const Vec2i size(bitmap.width, bitmap.height);
        if (!needsFrame) {
            copy(corner, size, Vec2i(0));
            continue;
        }
        // Each side of the frame repeats the edge beside it, and each corner the bitmap's corner.
        const Vec2i inside = corner + 1;
        const Vec2i beyond = inside + size;
        const Vec2i last = size - 1;
        copy(inside, size, Vec2i(0));
        copy({corner.x, inside.y}, {1, size.y}, {0, 0});
        copy({beyond.x, inside.y}, {1, size.y}, {last.x, 0});
        copy({inside.x, corner.y}, {size.x, 1}, {0, 0});
        copy({inside.x, beyond.y}, {size.x, 1}, {0, last.y});
        for (const Vec2i& side : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)})
            copy(corner + (beyond - corner) * side, Vec2i(1), last * side);
    }
    page.uploads.clear();
}

void Painter::FollowRows(Texture& texture, const Atlas::Page& page) {
    int rows = 0;
    if (texture)
        SDL_QueryTexture(texture.get(), nullptr, nullptr, nullptr, &rows);
    if (rows == page.rows)
        return;
    // Only a shared page grows, and it can be painted onto: the rows it had are copied over pixel for pixel.
    Texture grown =
        MakeTexture({page.size.x, page.rows}, page.isShared ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC);
    if (texture) {
        const SDL_Rect kept{0, 0, page.size.x, rows};
        SDL_SetRenderTarget(renderer, grown.get());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer, texture.get(), &kept, &kept);
    }
    texture = std::move(grown);
}

float Painter::UvScaleOf(int page) const {
    const Atlas::Page& found = atlas.Pages().at(page);
    return static_cast<float>(found.size.y) / static_cast<float>(found.rows);
}

bool Painter::Paint(const Frame& frame, bool mayPaintWindow) {
    FollowAtlas();
    if (frame.size != pictureSize) {
        picture.reset();
        backdrop.reset();
        backdropIsCurrent = false;
        litPicture.reset();
        // The steady light's boxes stood at the old size's points, even where the light map keeps its size.
        steadyShapes.clear();
        steadyAmbient.reset();
        pictureSize = frame.size;
        pagesChanged = true;
        windowIsBehind = true;
    }
    const bool hasBackdrop = FollowBackdrop(frame);
    ChangedArea litChanges(frame.size);
    ChangedArea changes = FindChanges(frame, litChanges);
    // A frame that changes all over costs no more when painted into the window, and the copy is spared; a window
    // that keeps its picture needs no copy at all.
    const bool straight = mayPaintWindow && (changes.IsAll() || windowKeepsPicture);
    if (straight ? windowIsBehind : pictureIsBehind)
        changes.AddAll();
    pictureIsBehind = straight;
    windowIsBehind = !mayPaintWindow;
    // The first frame changes all over, so it is shown before the copy is made.
    if (!straight && !picture)
        picture = MakeCopy(frame.size);
    const bool keepsLit = FollowLitPicture(frame, litChanges, hasBackdrop);

    SDL_SetRenderTarget(renderer, straight ? nullptr : picture.get());
    for (const Rect& area : changes.Boxes()) {
        const SDL_Rect clip = ToWholePixels(area);
        SDL_RenderSetClipRect(renderer, &clip);
        if (keepsLit)
            SDL_RenderCopy(renderer, litPicture.get(), &clip, &clip);
        else
            PaintLit(frame, area, hasBackdrop);
        if (frame.ambientLight)
            ApplyLightMap();
        Paint(frame.unlit, unlit, area);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return straight;
}

ChangedArea Painter::FindChanges(const Frame& frame, ChangedArea& litChanges) {
    const bool allChanged =
        pagesChanged || frame.background != lastBackground || frame.ambientLight != lastAmbientLight;
    if (allChanged)
        litChanges.AddAll();
    lit.Compare(frame.lit, litChanges);
    ChangedArea changes = litChanges;
    unlit.Compare(frame.unlit, changes);
    if (frame.ambientLight) {
        ChangedArea lightChanges(frame.size);
        if (allChanged)
            lightChanges.AddAll();
        // A light map pixel reaches the two screen pixels beside it when stretched, and rounds to its own.
        const float lightMargin =
            2.f * static_cast<float>(frame.size.y) / static_cast<float>(LightMapSize(frame.size).y) + 1;
        if (LightMapSize(frame.size) != lightMapSize)
            lightChanges.AddAll();
        lights.Compare(frame.lights, lightChanges, lightMargin);
        if (!lightChanges.IsEmpty())
            PaintLightMap(frame, lightChanges, lightMargin);
        changes.Add(lightChanges);
    }
    pagesChanged = false;
    lastBackground = frame.background;
    lastAmbientLight = frame.ambientLight;
    return changes;
}

bool Painter::FollowLitPicture(const Frame& frame, ChangedArea& litChanges, bool hasBackdrop) {
    if (!frame.ambientLight)
        litPicture.reset();
    // Where all of the lit list changed, keeping its picture would only add a copy.
    if (!frame.ambientLight || litChanges.IsAll()) {
        litPictureIsCurrent = false;
        return false;
    }
    if (!litPicture)
        litPicture = MakeCopy(frame.size);
    if (!litPictureIsCurrent)
        litChanges.AddAll();
    litPictureIsCurrent = true;
    SDL_SetRenderTarget(renderer, litPicture.get());
    for (const Rect& area : litChanges.Boxes())
        PaintLit(frame, area, hasBackdrop);
    return true;
}

void Painter::PaintLit(const Frame& frame, const Rect& area, bool hasBackdrop) {
    const SDL_Rect clip = ToWholePixels(area);
    SDL_RenderSetClipRect(renderer, &clip);
    if (hasBackdrop)
        CopyBackdrop(frame, clip);
    else
        Fill(frame.background, area);
    Paint(frame.lit, lit, area, hasBackdrop ? 1 : 0);
}

void Painter::Paint(const DrawList& list, const ListDifference& shapes, const Rect& area, std::size_t first,
                    ListDifference::Shapes which) {
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::size_t index = first; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const std::span<const int> indices = shapes.IndicesWithin(list, index, area, keptIndices, which);
        if (indices.empty())
            continue;
        const SDL_Rect whole = ToWholePixels(area);
        const SDL_Rect own = batch.clip ? ToCardPixels(*batch.clip, list.ScreenSize().y) : whole;
        SDL_Rect clip;
        if (!SDL_IntersectRect(&own, &whole, &clip))
            continue;
        SDL_RenderSetClipRect(renderer, &clip);

        SDL_Texture* texture = batch.page == Picture::noPage ? nullptr : pages.at(batch.page).get();
        const auto blend = static_cast<SDL_BlendMode>(BlendOf(list, batch));
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, blend);

        Draw(texture, list.Vertices().subspan(batch.firstVertex, batch.vertexCount), indices,
             texture ? UvScaleOf(batch.page) : 1);
    }
    const SDL_Rect whole = ToWholePixels(area);
    SDL_RenderSetClipRect(renderer, &whole);
}

bool Painter::FollowBackdrop(const Frame& frame) {
    const std::span<const DrawList::Batch> batches = frame.lit.Batches();
    if (batches.empty() || batches[0].clip || batches[0].page == Picture::noPage ||
        BlendOf(frame.lit, batches[0]) != SDL_BLENDMODE_NONE) {
        backdrop.reset();
        backdropIsCurrent = false;
        backdropOnPage.reset();
        return false;
    }
    backdropOnPage = BackdropOnPage(frame);
    if (backdropOnPage) {
        backdrop.reset();
        backdropIsCurrent = false;
        return true;
    }
    const DrawList::Batch& batch = batches[0];
    const auto vertices = frame.lit.Vertices().subspan(batch.firstVertex, batch.vertexCount);
    const auto indices = frame.lit.Indices().subspan(batch.firstIndex, batch.indexCount);
    // What moves, such as a sky that follows the camera, is painted as it was: the backdrop waits for it to stay.
    if (!pagesChanged && frame.background == backdropBackground && std::ranges::equal(vertices, backdropVertices) &&
        std::ranges::equal(indices, backdropIndices)) {
        if (!backdropIsCurrent)
            PaintBackdrop(frame);
        backdropIsCurrent = true;
        return true;
    }
    backdropVertices.assign(vertices.begin(), vertices.end());
    backdropIndices.assign(indices.begin(), indices.end());
    backdropBackground = frame.background;
    backdropIsCurrent = false;
    return false;
}

void Painter::PaintBackdrop(const Frame& frame) {
    if (!backdrop)
        backdrop = MakeCopy(frame.size);
    SDL_SetRenderTarget(renderer, backdrop.get());
    SDL_RenderSetClipRect(renderer, nullptr);
    Fill(frame.background, Rect{Vec2(0), Vec2(frame.size)});
    const int page = frame.lit.Batches()[0].page;
    SDL_Texture* texture = pages.at(page).get();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Draw(texture, backdropVertices, backdropIndices, UvScaleOf(page));
}

std::optional<Vec2i> Painter::BackdropOnPage(const Frame& frame) const {
    const DrawList::Batch& batch = frame.lit.Batches()[0];
    if (batch.vertexCount != 4 || batch.indexCount != 6)
        return std::nullopt;
    constexpr float tolerance = 1e-3f;
    const auto isWhole = [](Vec2 point) {
        return glm::all(glm::lessThan(glm::abs(point - glm::round(point)), Vec2(tolerance)));
    };
    // A shared page's texture can hold fewer rows than its places are measured against.
    const Atlas::Page& page = atlas.Pages().at(batch.page);
    if (page.isShared)
        return std::nullopt;
    const Vec2 pageSize(page.size);
    const auto vertices = frame.lit.Vertices().subspan(batch.firstVertex, 4);
    const Vec2 offset = vertices[0].uv * pageSize - vertices[0].position;
    Rect covered{vertices[0].position, vertices[0].position};
    // A copy takes no tint: only an untinted picture can be copied as it is.
    constexpr Pixel untinted{255, 255, 255, 255};
    for (const DrawList::ScreenVertex& vertex : vertices) {
        if (vertex.color != untinted || !isWhole(vertex.position) ||
            glm::any(glm::greaterThan(glm::abs(vertex.uv * pageSize - vertex.position - offset), Vec2(tolerance))))
            return std::nullopt;
        covered = {glm::min(covered.min, vertex.position), glm::max(covered.max, vertex.position)};
    }
    if (!isWhole(offset) || glm::round(covered.min) != Vec2(0) || glm::round(covered.max) != Vec2(frame.size))
        return std::nullopt;
    return Vec2i(glm::round(offset));
}

void Painter::CopyBackdrop(const Frame& frame, const SDL_Rect& clip) {
    if (!backdropOnPage) {
        SDL_RenderCopy(renderer, backdrop.get(), &clip, &clip);
        return;
    }
    SDL_Texture* page = pages.at(frame.lit.Batches()[0].page).get();
    const SDL_Rect from{clip.x + backdropOnPage->x, clip.y + backdropOnPage->y, clip.w, clip.h};
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer, page, &from, &clip);
    // The renderer reads the scale mode only once it draws.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
}

void Painter::Draw(SDL_Texture* texture, std::span<const DrawList::ScreenVertex> vertices, std::span<const int> indices,
                   float uvScale) {
    constexpr int stride = sizeof(DrawList::ScreenVertex);
    const DrawList::ScreenVertex& first = vertices.front();
    const float* uvs = &first.uv.x;
    int uvStride = stride;
    if (uvScale != 1) {
        scaledUvs.clear();
        for (const DrawList::ScreenVertex& vertex : vertices)
            scaledUvs.emplace_back(vertex.uv.x, vertex.uv.y * uvScale);
        uvs = &scaledUvs.front().x;
        uvStride = sizeof(Vec2);
    }
    SDL_RenderGeometryRaw(
        renderer, texture, &first.position.x, stride, reinterpret_cast<const SDL_Color*>(&first.color), stride, uvs,
        uvStride, static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()), sizeof(int));
}

int Painter::BlendOf(const DrawList& list, const DrawList::Batch& batch) const {
    if (batch.blend == BlendMode::Additive)
        return SDL_BLENDMODE_ADD;
    // Sampled between opaque pixels, a picture stays opaque, and blending it changes nothing.
    const auto vertices = list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
    const bool isOpaque = (batch.page == Picture::noPage || opaquePages.contains(batch.page)) &&
                          std::ranges::all_of(vertices, [](const auto& vertex) { return vertex.color.a == 255; });
    return isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void Painter::PaintLightMap(const Frame& frame, const ChangedArea& changes, float margin) {
    const Vec2i size = LightMapSize(frame.size);
    if (size != lightMapSize) {
        lightMap = MakeTexture(size, SDL_TEXTUREACCESS_TARGET);
        lightMapSize = size;
        // The map holds half the light, so that light can double the art's brightness. Where the renderer blends as
        // asked, the picture becomes picture × map + map × picture in one pass.
        const SDL_BlendMode doubled =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        doublesInOnePass = SDL_SetTextureBlendMode(lightMap.get(), doubled) == 0;
        if (!doublesInOnePass)
            SDL_SetTextureBlendMode(lightMap.get(), SDL_BLENDMODE_MOD);
        steadyLight = MakeCopy(size);
        steadyShapes.clear();
        steadyAmbient.reset();
    }
    FollowSteadyLight(frame, margin);
    // Lights add up alike in any order, so the steady ones can come first.
    SetLightMapTarget(lightMap.get(), frame.size);
    for (const Rect& changed : changes.Boxes()) {
        const Rect area = OnLightMap(changed, size, frame.size);
        const SDL_Rect clip = ToWholePixels(area);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderCopy(renderer, steadyLight.get(), nullptr, nullptr);
        Paint(frame.lights, lights, area, 0, ListDifference::Shapes::Changed);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Painter::FollowSteadyLight(const Frame& frame, float margin) {
    ChangedArea changes(frame.size);
    if (frame.ambientLight != steadyAmbient)
        changes.AddAll();
    std::map<std::uint64_t, Rect> stayed;
    lights.VisitUnchanged([&](std::uint64_t key, const Rect& box) {
        stayed.emplace(key, box);
        if (steadyShapes.erase(key) == 0)
            changes.Add(box, margin);
    });
    for (const auto& [key, box] : steadyShapes)
        changes.Add(box, margin);
    steadyShapes = std::move(stayed);
    steadyAmbient = frame.ambientLight;
    SetLightMapTarget(steadyLight.get(), frame.size);
    for (const Rect& changed : changes.Boxes()) {
        const Rect area = OnLightMap(changed, lightMapSize, frame.size);
        const SDL_Rect clip = ToWholePixels(area);
        SDL_RenderSetClipRect(renderer, &clip);
        Fill(*frame.ambientLight, area);
        Paint(frame.lights, lights, area, 0, ListDifference::Shapes::Unchanged);
    }
}

void Painter::SetLightMapTarget(SDL_Texture* texture, Vec2i screen) {
    SDL_SetRenderTarget(renderer, texture);
    const Vec2 scale = Vec2(lightMapSize) / Vec2(screen);
    SDL_RenderSetScale(renderer, scale.x, scale.y);
}

void Painter::ApplyLightMap() {
    SDL_RenderCopy(renderer, lightMap.get(), nullptr, nullptr);
    if (doublesInOnePass)
        return;

    // Elsewhere the map has only multiplied. This mode gives picture × (colour + 1 - alpha), so clear white doubles
    // it, and every renderer has it.
    static_assert(Frame::brightestLight == 2);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_MUL);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 0);
    SDL_RenderFillRect(renderer, nullptr);
}

void Painter::Fill(Color color, const Rect& area) {
    const Pixel pixel = ToPixel(color);
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
    if (area.Size() == Vec2(pictureSize)) {
        // A clear costs a software renderer next to nothing, and a rectangle over the whole picture does not.
        SDL_RenderClear(renderer);
        return;
    }
    const SDL_Rect pixels = ToWholePixels(area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &pixels);
}

}
