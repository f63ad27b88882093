#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Brindlecove::Engine {

/// One pixel, its bytes in the order red, green, blue, alpha. The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, without gaps.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    const Pixel& At(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
    bool IsEmpty() const { return pixels.empty(); }
    /// Whether every pixel covers what lies beneath it.
    bool IsOpaque() const;
    /// The largest rectangle of opaque pixels, in pixels from the upper-left corner; empty when there is none.
    Rect LargestOpaqueRect() const;

    /// Says whether the file was written; logs an error when not.
    bool SavePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// A bitmap that its owner replaces from time to time, such as the current frame of a video.
/// Draw it with `DrawList::PictureOf`; it goes to the graphics card again only after a change.
class LiveBitmap {
public:
    LiveBitmap();
    LiveBitmap(const LiveBitmap&) = delete;
    LiveBitmap& operator=(const LiveBitmap&) = delete;

    void Set(Bitmap next);
    const Bitmap& Current() const { return bitmap; }
    std::uint64_t Id() const { return id; }
    std::uint64_t Version() const { return version; }

private:
    Bitmap bitmap;
    std::uint64_t id;
    std::uint64_t version = 0;
};

/// A number that no other source of pictures has: see `PictureKey`.
std::uint64_t NewPictureSourceId();

}
