#pragma once

#include <map>
#include <memory>
#include <string_view>

namespace Brindlecove::Engine {

class Typeface;

/// `Body` is Andika, made for young readers. `Title` is Leckerli One, which has no bold or italic.
enum class Font { Body, Title };

/// The game's fonts, opened from the system's font folders on first use.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// The face that draws `character`: the font's own, else the first fallback that has it, else the font's own
    /// again, for its empty box. None only when no font is installed at all.
    Typeface* FaceFor(char32_t character, Font font, bool bold, bool italic);

private:
    Typeface* Open(std::string_view file);

    std::map<std::string_view, std::unique_ptr<Typeface>> faces;
};

}
