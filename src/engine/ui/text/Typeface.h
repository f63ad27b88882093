#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Brindlecove::Engine {

/// The ink of one character at one pixel size, cut to its bounds.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                       ///< From the pen to the first column.
    int top = 0;                        ///< From the baseline up to the top of the first row.
    std::vector<std::uint8_t> coverage; ///< Row by row from the top.

    /// The same shape grown by `radius` pixels all round, to be drawn beneath it as an outline.
    GlyphBitmap Thickened(float radius) const;
};

/// One font file. Its measures are fractions of the font size, so a text breaks at the same words on every screen.
/// It needs no window.
class Typeface {
public:
    /// None when the file cannot be read as a font.
    static std::unique_ptr<Typeface> Open(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t previous, char32_t next) const;
    GlyphBitmap Rasterise(char32_t character, int pixelSize);

private:
    struct Handles;
    explicit Typeface(std::unique_ptr<Handles> opened);

    std::unique_ptr<Handles> handles;
    std::unordered_map<char32_t, float> advances;
};

}
