#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"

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

}

void Painter::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Painter::Painter(SDL_Renderer* renderer, Atlas& atlas) : renderer(renderer), atlas(atlas) {
    // Pixels that wait for the next picture add up: a scene's first frame would hold all of them at once.
    atlas.SetUploader([this](Atlas::Page& page) { Upload(page); });
}

Painter::~Painter() {
    atlas.SetUploader(nullptr);
}

void Painter::Present(const Frame& frame) {
    Paint(frame, nullptr);
    SDL_RenderPresent(renderer);
}

Bitmap Painter::Capture(const Frame& frame) {
    const Texture target = MakeTexture(frame.size, SDL_TEXTUREACCESS_TARGET);
    Paint(frame, target.get());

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

void Painter::FollowAtlas() {
    std::erase_if(pages, [&](const auto& page) { return !atlas.Pages().contains(page.first); });
    for (auto& [id, page] : atlas.Pages())
        Upload(page);
}

void Painter::Upload(Atlas::Page& page) {
    Texture& texture = pages[page.id];
    if (!texture)
        texture = MakeTexture(page.size, SDL_TEXTUREACCESS_STATIC);
    for (const auto& [corner, bitmap, needsFrame] : page.uploads) {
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

void Painter::Paint(const Frame& frame, SDL_Texture* target) {
    FollowAtlas();
    const bool hasLights = frame.ambientLight.has_value();
    if (hasLights)
        PaintLightMap(frame);

    SDL_SetRenderTarget(renderer, target);
    Clear(frame.background);
    Paint(frame.lit);
    if (hasLights)
        ApplyLightMap();
    Paint(frame.unlit);
}

void Painter::Paint(const DrawList& list) {
    constexpr int stride = sizeof(DrawList::ScreenVertex);
    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_Rect clip = batch.clip ? ToCardPixels(*batch.clip, list.ScreenSize().y) : SDL_Rect{};
        if (batch.clip && SDL_RectEmpty(&clip))
            continue;
        SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);

        SDL_Texture* texture = batch.page == Picture::noPage ? nullptr : pages.at(batch.page).get();
        const SDL_BlendMode blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, blend);

        const DrawList::ScreenVertex& first = list.Vertices()[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Painter::PaintLightMap(const Frame& frame) {
    const int height = std::clamp(frame.size.y / screenPixelsPerLightPixel, 1, tallestLightMap);
    const Vec2i size(std::max(1, frame.size.x * height / frame.size.y), height);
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
    }
    SDL_SetRenderTarget(renderer, lightMap.get());
    const Vec2 scale = Vec2(size) / Vec2(frame.size);
    SDL_RenderSetScale(renderer, scale.x, scale.y);
    Clear(*frame.ambientLight);
    Paint(frame.lights);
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

void Painter::Clear(Color color) {
    const Pixel pixel = ToPixel(color);
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
}

}
