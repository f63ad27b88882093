#include "engine/render/Bitmap.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>

namespace Brindlecove::Engine {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    // The surface only borrows the pixels, and saving does not write to them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Log::Error("Could not write {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

LiveBitmap::LiveBitmap() : id(NewPictureSourceId()) {}

void LiveBitmap::Set(Bitmap next) {
    bitmap = std::move(next);
    ++version;
}

std::uint64_t NewPictureSourceId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}
