#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/animation/Pose.h"
#include "engine/content/Asset.h"
#include "engine/content/Json.h"

#include <optional>

namespace Brindlecove::Engine {

/// All that a clip does to one object.
struct AnimationTrack {
    struct Number {
        float Pose::*member;
        SmoothCurve curve;
    };

    /// Overwrites the values that this track has keys for.
    void Apply(float time, Pose& pose) const;

    std::string target;
    Pose::Properties properties;
    bool linear = false;
    std::vector<Number> numbers;
    Keyframes<Color> color;
    Keyframes<Ref<Sprite>> sprite;
    Keyframes<bool> active;
};

/// A call of an operation (one without a parameter, or with a text) on the components beside the animator.
struct ClipEvent {
    void Describe(Fields& fields);

    float time = 0;
    std::string call;
    std::optional<std::string> argument;
};

/// Keyframed motion for the objects under an `Animator`.
///
///     {"type": "AnimationClip", "length": 0.8, "loop": true,
///      "tracks": {
///        "wing": {"turn": [0, 40, 10], "y": {"0": 0, "0.2": 0.1, "0.8": 0}},
///        "lamp": {"active": true, "sprite": ["Art/lamp-on.svg", "Art/lamp-off.svg"]}},
///      "events": [{"time": 0.2, "call": "AnimationEvent", "argument": "flap"}]}
///
/// A track is named after its object: "." for the animator's own, a path from there, or the name of an object anywhere
/// below. A track without an object is passed over, so one clip can serve rigs of different builds.
///
/// `x`, `y` and `turn` (degrees, counter-clockwise) add to the transform that the object has at rest; `scale`, `scaleX`
/// and `scaleY` multiply it. `color` (without its alpha), `alpha` and `sprite` go to a sprite renderer or an image, and
/// `active` to the object. Each takes one value, a list spread evenly over the clip (in a loop it leads back to its
/// first value), or values by their time in seconds. Numbers ease unless the track says `"linear": true`.
class AnimationClip : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<AnimationTrack>& Tracks() const { return tracks; }

    float length = 1;
    bool loop = false;
    std::vector<ClipEvent> events;

protected:
    void Read(const Json& json, FieldReader& reader) override;

private:
    Json authoredTracks;
    std::vector<AnimationTrack> tracks;
};

}
