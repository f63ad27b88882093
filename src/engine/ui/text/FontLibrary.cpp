/*
 * Chooses a typeface for each character and opens font files when they are first asked for.
 * FaceFor tries the files in order of preference through Open, which keeps each result for the
 * life of the library.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/ui/text/Typeface.h"

namespace Brindlecove::Engine {

namespace {

constexpr std::string_view fontFolder = "/usr/share/fonts/truetype";
constexpr std::string_view titleFile = "leckerli-one/LeckerliOne-Regular.ttf";
constexpr std::string_view fallbackFile = "dejavu/DejaVuSans.ttf";

std::string_view BodyFile(bool bold, bool italic) {
    if (bold)
        return italic ? "andika/Andika-BoldItalic.ttf" : "andika/Andika-Bold.ttf";
    return italic ? "andika/Andika-Italic.ttf" : "andika/Andika-Regular.ttf";
}

}

FontLibrary::FontLibrary() = default;

// Defined here because destroying the faces needs the whole Typeface, which the header only
// declares.
FontLibrary::~FontLibrary() = default;

Typeface* FontLibrary::FaceFor(char32_t character, Font font, bool bold, bool italic) {
    const bool isTitle = font == Font::Title;
    // Titles fall back to the bold body face.
    const std::string_view body = BodyFile(bold || isTitle, italic);
    Typeface* firstInstalled = nullptr;
    for (const std::string_view file : {isTitle ? titleFile : body, body, fallbackFile}) {
        Typeface* face = Open(file);
        if (face && face->Has(character))
            return face;
        if (!firstInstalled)
            firstInstalled = face;
    }
    return firstInstalled;
}

Typeface* FontLibrary::Open(std::string_view file) {
    // The map keeps only a view of the name, so the name must outlive the library, as the literals
    // above do. A failed open stays in the map as null, so it is logged once and not tried again.
    const auto [entry, isNew] = faces.try_emplace(file);
    if (isNew) {
        const std::filesystem::path path = std::filesystem::path(fontFolder) / file;
        entry->second = Typeface::Open(path);
        if (!entry->second)
            Log::Error("cannot open the font {}", path.string());
    }
    return entry->second.get();
}

}
