#include "services/ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/platform/WebAddress.h"

#include <charconv>

namespace Brindlecove {

/// No record but the playlist's has a number this wide.
template <>
struct Engine::FieldTraits<std::int64_t> {
    static std::string Name() { return "whole number"; }
    static void Read(std::int64_t& value, const Json& json, FieldReader& reader) {
        if (reader.Expect(json.IsInteger(), "a whole number"))
            value = json.AsInteger();
    }
    static Json Write(std::int64_t value) { return value; }
    static void Copy(std::int64_t& to, std::int64_t from, const CopyMap&) { to = from; }
};

using namespace Engine;

namespace {

/// 720 for "720p". Any other form of label, and a number too large to hold, gives nothing above 0.
int HeightIn(std::string_view label) {
    int height = 0;
    const char* const end = label.data() + label.size();
    const auto [rest, error] = std::from_chars(label.data(), end, height);
    return error == std::errc() && std::string_view(rest, end) == "p" ? height : 0;
}

}

void AdsManager::Source::Describe(Fields& fields) {
    fields("file", file);
    fields("type", type);
    fields("height", height);
    fields("width", width);
    fields("label", label);
    fields("bitrate", bitrate);
    fields("filesize", filesize);
    fields("framerate", framerate);
}

void AdsManager::PlaylistItem::Describe(Fields& fields) {
    fields("title", title);
    fields("mediaid", mediaid);
    fields("link", link);
    fields("image", image);
    fields("duration", duration);
    fields("pubdate", pubdate);
    fields("description", description);
    fields("tags", tags);
    fields("sources", sources);
}

void AdsManager::JWPlayerResponse::Describe(Fields& fields) {
    fields("playlist", playlist);
}

std::optional<std::string> AdsManager::GetHighestResFile(const std::vector<Source>& sources) {
    int best = 0;
    std::optional<std::string> file;
    for (const Source& source : sources) {
        if (const int height = HeightIn(source.label); height > best && IsWebAddress(source.file)) {
            best = height;
            file = source.file;
        }
    }
    return file;
}

}
