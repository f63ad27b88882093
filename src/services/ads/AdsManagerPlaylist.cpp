/*
 * Reads the playlist records and chooses which encoding of a video to play. Fields that cannot be
 * read count as empty, so one bad source drops out of the choice without spoiling the rest.
 */
#include "services/ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/platform/WebAddress.h"

#include <charconv>

namespace Brindlecove {

using namespace Engine;

namespace {

/// 720 for "720p". Any other form of label, and a number too large to hold, gives nothing above 0.
int HeightIn(std::string_view label) {
    int height = 0;
    const char* const end = label.data() + label.size();
    const auto [rest, error] = std::from_chars(label.data(), end, height);
    // The number must be followed by exactly "p": "720p" gives 720, while "720" and "720p HD" give
    // 0.
    return error == std::errc() && std::string_view(rest, end) == "p" ? height : 0;
}

}

void AdsManager::Source::Describe(Fields& fields) {
    fields("file", file);
    fields("label", label);
}

void AdsManager::PlaylistItem::Describe(Fields& fields) {
    fields("sources", sources);
}

std::vector<AdsManager::Source> AdsManager::PlaylistItem::ReadableSources() const {
    std::vector<Source> readable;
    for (const ReplyField<Source>& source : sources.Or({})) {
        if (source.value)
            readable.push_back(*source.value);
    }
    return readable;
}

void AdsManager::JWPlayerResponse::Describe(Fields& fields) {
    fields("playlist", playlist);
}

std::optional<std::string> AdsManager::GetHighestResFile(const std::vector<Source>& sources) {
    int best = 0;
    std::optional<std::string> file;
    for (const Source& source : sources) {
        const std::string address = source.file.Or("");
        // Strictly greater, so of "360p", "720p" and a second "720p" the first "720p" is kept. As
        // `best` starts at 0, a source with an unreadable label is never chosen.
        if (const int height = HeightIn(source.label.Or("")); height > best && IsWebAddress(address)) {
            best = height;
            file = address;
        }
    }
    return file;
}

}
