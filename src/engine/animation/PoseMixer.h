#pragma once

#include "engine/animation/Pose.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace Brindlecove::Engine {

class AnimationClip;

/// Blends the clips that an animator plays, and poses its objects with the result.
class PoseMixer {
public:
    struct Sample {
        const AnimationClip* clip = nullptr;
        float seconds = 0;
    };

    struct Layer {
        Sample fadingOut;
        Sample playing;
        /// From 0 to 1, where `fadingOut` no longer counts.
        float fade = 1;
        float weight = 1;
    };

    /// Without layers, all objects go back to rest.
    void Show(SceneObject& root, std::span<const Layer> layers);

private:
    static constexpr int noObject = -1;

    /// For each track of the clip, the index of its object.
    const std::vector<int>& ObjectsOf(SceneObject& root, const AnimationClip& clip);
    void ClaimObjects(SceneObject& root, std::span<const Layer> layers);
    void Mix(const Layer& layer);
    void Apply(const Sample& sample, std::vector<Pose>& into) const;

    std::vector<PosedObject> objects;
    std::unordered_map<const AnimationClip*, std::vector<int>> objectsByClip;

    // One entry for each object, kept between frames to spare allocations.
    std::vector<Pose::Properties> claims;
    std::vector<Pose> poses;
    std::vector<Pose> fadingOutPoses;
    std::vector<Pose> playingPoses;
};

/// The object that a rig means by a name: a path from `root`, or else the first of that name anywhere below it.
SceneObject* FindRigPart(SceneObject& root, std::string_view name);

}
