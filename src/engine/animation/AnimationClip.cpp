/*
 * Reads animation clips from JSON into keyframed tracks and plays those tracks onto a pose. The
 * plain fields are read first; then a TrackReader turns each entry of the raw tracks into curves
 * and keys, using the clip's length and loop. Faults in the content are reported through the
 * FieldReader, and fallbacks let reading go on. At playback Apply samples the finished track.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

#include <charconv>

namespace Brindlecove::Engine {

namespace {

struct NumberChannel {
    std::string_view name;
    float Pose::*member;
    Pose::Property property;
};

// Several channels can share a property, as x and y do. A number channel is found through its row
// here when it is read, and the row's member pointer later tells Apply where to write.
constexpr NumberChannel numberChannels[] = {
    {"x", &Pose::x, Pose::Position},        {"y", &Pose::y, Pose::Position},
    {"turn", &Pose::turn, Pose::Rotation},  {"scale", &Pose::scale, Pose::Scale},
    {"scaleX", &Pose::scaleX, Pose::Scale}, {"scaleY", &Pose::scaleY, Pose::Scale},
    {"alpha", &Pose::alpha, Pose::Tint},
};

class TrackReader {
public:
    TrackReader(const AnimationClip& clip, FieldReader& reader) : clip(clip), reader(reader) {}

    AnimationTrack Read(const std::string& target, const Json& json) {
        const FieldReader::Step step(reader, target);
        AnimationTrack track{.target = target};
        reader.Expect(json.IsObject(), "an object");
        for (const auto& [name, keys] : json.AsObject())
            ReadChannel(track, name, keys);
        return track;
    }

private:
    enum class Motion { Blends, Steps };

    void ReadChannel(AnimationTrack& track, std::string_view name, const Json& json) {
        const FieldReader::Step step(reader, name);
        const auto* number = std::ranges::find(numberChannels, name, &NumberChannel::name);
        if (number != std::end(numberChannels)) {
            track.numbers.push_back({number->member, SmoothCurve(ReadKeys<float>(json, Motion::Blends), clip.loop)});
            track.properties.set(number->property);
        } else if (name == "color") {
            track.color = ReadKeys<Color>(json, Motion::Blends);
            track.properties.set(Pose::Tint);
        } else if (name == "sprite") {
            track.sprite = ReadKeys<Ref<Sprite>>(json, Motion::Steps);
            track.properties.set(Pose::Picture);
        } else if (name == "active") {
            track.active = ReadKeys<bool>(json, Motion::Steps);
            track.properties.set(Pose::Activity);
        } else if (name == "linear") {
            // A setting of the track rather than a channel, so it marks no property. Its place
            // among the channels does not matter, since Apply looks at it only during playback.
            FieldTraits<bool>::Read(track.linear, json, reader);
        } else {
            reader.Fail("a clip cannot animate this");
        }
    }

    /// Gives at least one key, whatever the faults.
    template <class T>
    Keyframes<T> ReadKeys(const Json& json, Motion motion) {
        Keyframes<T> keyframes;
        if (!json.AsObject().empty())
            ReadTimedKeys(keyframes, json.AsObject());
        else if (!json.AsArray().empty())
            ReadEvenKeys(keyframes, json.AsArray(), motion);
        else
            AddKey(keyframes, 0, json);
        // Timed keys can all be refused. Without this default key a color, sprite or active
        // channel would look absent to Apply, though its property is marked.
        if (keyframes.IsEmpty())
            keyframes.keys.emplace_back();
        return keyframes;
    }

    template <class T>
    void ReadTimedKeys(Keyframes<T>& keyframes, const Json::Members& members) {
        for (const auto& [text, value] : members) {
            const FieldReader::Step step(reader, text);
            // Stays below 0 when no number is parsed. An empty text needs this, for from_chars
            // then stops at its end without having read anything.
            float time = -1;
            const char* const end = text.data() + text.size();
            const bool inClip = std::from_chars(text.data(), end, time).ptr == end && time >= 0 && time <= clip.length;
            if (reader.Expect(inClip && (keyframes.IsEmpty() || time > keyframes.keys.back().time),
                              "rising times within the clip's length"))
                AddKey(keyframes, time, value);
        }
    }

    template <class T>
    void ReadEvenKeys(Keyframes<T>& keyframes, const Json::Array& values, Motion motion) {
        // Chooses the spacing, here for a length of 0.8. Three blended values without a loop lie
        // at 0, 0.4 and 0.8. In a loop they lie about 0.267 apart, and the key added below brings
        // the first value back at 0.8. Two stepped values start at 0 and 0.4, so each is held
        // equally long. The size check keeps a single value from dividing by 0.
        const bool endsOnLast = motion == Motion::Blends && !clip.loop && values.size() > 1;
        const float spacing = clip.length / static_cast<float>(values.size() - (endsOnLast ? 1 : 0));
        for (std::size_t index = 0; index < values.size(); ++index) {
            const FieldReader::Step step(reader, index);
            AddKey(keyframes, spacing * static_cast<float>(index), values[index]);
        }
        if (motion == Motion::Blends && clip.loop)
            keyframes.keys.push_back({clip.length, keyframes.keys.front().value});
    }

    template <class T>
    void AddKey(Keyframes<T>& keyframes, float time, const Json& json) {
        // Added before its value is read, so the key keeps its place even when reading fails.
        keyframes.keys.push_back({time});
        FieldTraits<T>::Read(keyframes.keys.back().value, json, reader);
    }

    const AnimationClip& clip;
    FieldReader& reader;
};

}

void AnimationTrack::Apply(float time, Pose& pose) const {
    for (const auto& [member, curve] : numbers)
        pose.*member = linear ? curve.Linear(time) : curve.Smooth(time);
    if (!color.IsEmpty())
        pose.color = color.Blended(time);
    if (!sprite.IsEmpty())
        pose.sprite = sprite.Held(time).Get();
    if (!active.IsEmpty())
        pose.active = active.Held(time);
}

void ClipEvent::Describe(Fields& fields) {
    fields("time", time);
    fields("call", call);
    fields("argument", argument);
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    // Kept as raw JSON at first, because the keys depend on length and loop.
    fields("tracks", authoredTracks);
    fields("events", events);
}

void AnimationClip::Read(const Json& json, FieldReader& reader) {
    Asset::Read(json, reader);
    // The checks and the key spacing below rest on the length, so a bad one is replaced and
    // reading goes on.
    if (!reader.Expect(length > 0, "a length above 0"))
        length = 1;
    for (const ClipEvent& event : events)
        reader.Expect(event.time >= 0 && event.time <= length, "events within the clip's length");

    const FieldReader::Step step(reader, "tracks");
    reader.Expect(authoredTracks.IsObject() || authoredTracks.IsNull(), "an object");
    for (const auto& [target, channels] : authoredTracks.AsObject())
        tracks.push_back(TrackReader(*this, reader).Read(target, channels));
}

}
