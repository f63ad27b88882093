/*
 * Checks the shipped character rigs against their animations. One test matches each track of the
 * clips with a bone in at least one rig, and the other plays the moods on a blackened rig and
 * expects its colours to stay untouched.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// The animator passes over a track without an object, so nothing else would notice a misspelt bone.
TEST(RigsTest, EveryTrackOfTheCharacterClipsMovesSomeRig) {
    HeadlessGame game;
    const auto rigs = Content::LoadAll<Template>("Downloadable/rig");
    for (const char* folder : {"Assets/Animation/People", "Assets/Animation/Crabs"}) {
        const auto clips = Content::LoadAll<AnimationClip>(folder);
        // A wrong folder name would otherwise pass, as the loop would have nothing to check.
        EXPECT_FALSE(clips.empty());
        for (const Ref<AnimationClip>& clip : clips) {
            for (const AnimationTrack& track : clip->Tracks()) {
                const auto hasBone = [&](const Ref<Template>& rig) { return FindRigPart(rig->Root(), track.target); };
                // One matching rig is enough, since the rigs need not share all their bones. If no
                // rig loads, each track fails here.
                EXPECT_TRUE(std::ranges::any_of(rigs, hasBone)) << clip->Path() << ": " << track.target;
            }
        }
    }
}

TEST(RigsTest, NoMoodPaintsOverASilhouette) {
    HeadlessGame game;
    const Ref<SceneObject> rig = game.Spawn("Downloadable/rig/MarenRig");
    // Inactive parts are included because a mood might switch them on or paint them while they are
    // hidden.
    const auto renderers = rig->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const Ref<SpriteRenderer>& renderer : renderers)
        renderer->color = Color::Black();

    const Ref<Animator> animator = rig->GetComponentInChildren<Animator>();
    // Layer 1 gets full weight so that colours animated on it would show in the result.
    animator->SetLayerWeight(1, 1);
    for (const char* mood : {"idle", "angry", "excited", "joy", "sad", "struggling", "surprised", "thinking", "wave",
                             "talkwatch", "poisoned"}) {
        animator->Play(mood);
        game.Run(0.5f);
        // Confirms that the mood is really playing. A misspelt state would otherwise leave the rig
        // black and pass unnoticed.
        EXPECT_EQ(animator->CurrentStateName(), mood);
        EXPECT_TRUE(std::ranges::all_of(renderers, [](const auto& part) { return part->color == Color::Black(); }))
            << mood;
    }
}

}
}
