/*
 * Blends the layers' clips into one pose per object and writes each object once. `Show` first
 * settles which objects and properties are claimed, then starts from the poses at rest, lays the
 * layers over them in order, and shows the result. `objects`, `claims` and `poses` run in
 * parallel, and the indices cached per clip refer to all three, so objects are only ever appended.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/SceneObject.h"

namespace Brindlecove::Engine {

namespace {

SceneObject* FindBelow(const SceneObject& parent, std::string_view name) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        SceneObject& child = parent.Child(index);
        // A child is tested before its own descendants, and those before the next sibling, so the
        // first match in that order wins.
        if (SceneObject* found = child.Name() == name ? &child : FindBelow(child, name))
            return found;
    }
    return nullptr;
}

}

SceneObject* FindRigPart(SceneObject& root, std::string_view name) {
    // An exact path is tried first; the search by name through the whole tree is the fallback.
    SceneObject* const byPath = name == "." ? &root : root.Find(name).Get();
    return byPath ? byPath : FindBelow(root, name);
}

void PoseMixer::Show(SceneObject& root, std::span<const Layer> layers) {
    // Must come before `Rest` is read, because claiming is what records the values at rest.
    ClaimObjects(root, layers);
    poses.clear();
    for (const PosedObject& object : objects)
        poses.push_back(object.Rest());
    for (const Layer& layer : layers)
        Mix(layer);
    for (std::size_t index = 0; index < objects.size(); ++index)
        objects[index].Show(poses[index]);
}

const std::vector<int>& PoseMixer::ObjectsOf(SceneObject& root, const AnimationClip& clip) {
    // Targets are looked up once per clip. One that was not found stays `noObject`, even if such
    // an object appears later.
    const auto [entry, isNew] = objectsByClip.try_emplace(&clip);
    std::vector<int>& indices = entry->second;
    if (!isNew)
        return indices;

    for (const AnimationTrack& track : clip.Tracks()) {
        SceneObject* const target = FindRigPart(root, track.target);
        if (!target) {
            indices.push_back(noObject);
            continue;
        }
        const auto known = std::ranges::find_if(objects, [target](const auto& object) { return object.Is(*target); });
        // For an unknown target, `known` is the end, so the index equals the current size, which
        // is the place the object gets just below. The index has to be taken first, because
        // appending may invalidate the iterator.
        indices.push_back(static_cast<int>(known - objects.begin()));
        if (known == objects.end())
            objects.emplace_back(*target);
    }
    return indices;
}

void PoseMixer::ClaimObjects(SceneObject& root, std::span<const Layer> layers) {
    // Every object starts without claims, so one that no clip moves any longer gets all its
    // properties back below.
    claims.assign(objects.size(), {});
    for (const Layer& layer : layers) {
        for (const AnimationClip* clip : {layer.fadingOut.clip, layer.playing.clip}) {
            if (!clip)
                continue;
            const std::vector<int>& indices = ObjectsOf(root, *clip);
            // `ObjectsOf` may just have added objects.
            claims.resize(objects.size());
            for (std::size_t track = 0; track < indices.size(); ++track) {
                if (indices[track] != noObject)
                    claims[indices[track]] |= clip->Tracks()[track].properties;
            }
        }
    }
    for (std::size_t index = 0; index < objects.size(); ++index)
        objects[index].Claim(claims[index]);
}

void PoseMixer::Mix(const Layer& layer) {
    // Nothing beneath would show through, so the copies can be skipped. Properties without a track
    // still keep what earlier layers gave them.
    if (layer.fade >= 1 && layer.weight >= 1)
        return Apply(layer.playing, poses);

    // Both start from the layers so far, so whatever neither clip touches blends with itself and
    // stays. With x at 0 below, 10 fading out and 20 playing, a fade and a weight of 0.5 give 15
    // and then 7.5.
    fadingOutPoses = playingPoses = poses;
    Apply(layer.fadingOut, fadingOutPoses);
    Apply(layer.playing, playingPoses);
    for (std::size_t index = 0; index < poses.size(); ++index) {
        fadingOutPoses[index].BlendTowards(playingPoses[index], layer.fade);
        poses[index].BlendTowards(fadingOutPoses[index], layer.weight);
    }
}

void PoseMixer::Apply(const Sample& sample, std::vector<Pose>& into) const {
    if (!sample.clip)
        return;
    // The entry exists because `ClaimObjects` has gone through the same layers earlier in `Show`.
    const std::vector<int>& indices = objectsByClip.at(sample.clip);
    for (std::size_t track = 0; track < indices.size(); ++track) {
        if (indices[track] != noObject)
            sample.clip->Tracks()[track].Apply(sample.seconds, into[indices[track]]);
    }
}

}
