/*
 * Steps through the sprites of one animation at a fixed rate and hands the current one to the
 * sprite renderer. Play copies the chosen definition and shows its first frame through SetFrame,
 * which also restarts the cooldown. OnFrame runs that cooldown down, then asks SetFrame for the
 * next sprite or ends the pass. `isPlaying` becomes true only in Play, after `currentAnimation` is
 * set, so OnFrame can read the animation without checking it.
 */
#include "characters/animation/FrameAnimation.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"

#include <limits>

namespace Brindlecove {

using namespace Engine;

void FrameAnimationDef::Describe(Fields& fields) {
    fields("name", name);
    fields("speed", speed);
    fields("loop", loop);
    fields("frames", frames);
}

void FrameAnimation::Describe(Fields& fields) {
    fields("startingAnimation", startingAnimation);
    fields("playOnStart", playOnStart);
    fields("animations", animations);
    fields("OnAnimationStarted", OnAnimationStarted);
    fields("OnAnimationFinished", OnAnimationFinished);
}

void FrameAnimation::Validate(Validator& validator) const {
    // Playing a missing name does nothing at all, so nobody would notice a misspelt one but the check.
    if (!startingAnimation.empty())
        validator.Require(HasAnimation(startingAnimation),
                          fmt::format("there is no animation \"{}\"", startingAnimation));
}

bool FrameAnimation::HasAnimation(std::string_view animationName) const {
    return std::ranges::find(animations, animationName, &FrameAnimationDef::name) != animations.end();
}

void FrameAnimation::OnCreated() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (!startingAnimation.empty())
        Play(startingAnimation);
    // Play has already raised OnAnimationStarted by now, so listeners hear of the starting
    // animation even when it merely holds its first frame.
    if (!playOnStart)
        Stop();
}

// When two animations share a name, the first in the list is played.
void FrameAnimation::Play(const std::string& animationName) {
    const auto found = std::ranges::find(animations, animationName, &FrameAnimationDef::name);
    if (found != animations.end())
        Play(*found);
}

void FrameAnimation::Play(const FrameAnimationDef& anim) {
    currentAnimation = anim;
    SetFrame(0);
    isPlaying = true;
    OnAnimationStarted.Raise(anim.name);
}

void FrameAnimation::Stop() {
    isPlaying = false;
    RestartCooldown();
}

void FrameAnimation::SetFrame(int frame) {
    if (!currentAnimation)
        return;
    const std::vector<Ref<Sprite>>& frames = currentAnimation->frames;
    // With 4 frames, index 9 becomes 3. With no frames the upper bound is -1, and the outer max
    // lifts it to 0, so the emptiness check below must stay.
    currentFrame = std::max(std::min(frame, static_cast<int>(frames.size()) - 1), 0);
    if (spriteRenderer && !frames.empty())
        spriteRenderer->sprite = frames[currentFrame];
    RestartCooldown();
}

void FrameAnimation::RestartCooldown() {
    if (!currentAnimation)
        return;
    const int speed = currentAnimation->speed;
    // Speed 10 gives 0.1 seconds a frame. Infinity never counts down to 0, which is how speed 0
    // holds its frame.
    nextFrameCooldown = speed != 0 ? 1.f / static_cast<float>(speed) : std::numeric_limits<float>::infinity();
}

void FrameAnimation::OnFrame() {
    if (!isPlaying)
        return;
    // The sprite changes on the call after the cooldown runs out: at speed 10 and 0.04 seconds a
    // call, three calls take 0.1 down to -0.02 and the fourth advances.
    if (nextFrameCooldown > 0) {
        nextFrameCooldown -= Time::Delta();
    } else if (currentFrame + 1 < std::ssize(currentAnimation->frames)) {
        SetFrame(currentFrame + 1);
    } else {
        OnAnimationFinished.Raise(currentAnimation->name);
        if (currentAnimation->loop)
            SetFrame(0);
        else
            isPlaying = false;
    }
}

}
