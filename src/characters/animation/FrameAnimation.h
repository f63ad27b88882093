#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindlecove {

namespace Engine {
class Sprite;
class SpriteRenderer;
}

struct FrameAnimationDef {
    void Describe(Engine::Fields& fields);

    std::string name;
    /// Frames a second. At 0 the first frame stays.
    int speed = 0;
    bool loop = false;
    std::vector<Engine::Ref<Engine::Sprite>> frames;
};

/// Plays named sequences of sprites on its object's sprite renderer, as for effects, traps and chests.
class FrameAnimation : public Engine::Component {
public:
    /// Carries the animation's name.
    using FrameAnimationEvent = Engine::Event<std::string>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    bool HasAnimation(std::string_view animationName) const;
    /// Does nothing when no animation has this name.
    void Play(const std::string& animationName);
    void Play(const FrameAnimationDef& anim);
    /// The shown frame stays.
    void Stop();
    /// The index is clamped.
    void SetFrame(int frame);

    int CurrentFrame() const { return currentFrame; }
    bool IsPlaying() const { return isPlaying; }

    /// Shown at creation; empty for none.
    std::string startingAnimation = "default";
    /// Whether the starting animation plays, or holds its first frame.
    bool playOnStart = false;
    std::vector<FrameAnimationDef> animations;
    FrameAnimationEvent OnAnimationStarted;
    /// Raised at the end of every pass.
    FrameAnimationEvent OnAnimationFinished;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void RestartCooldown();

    int currentFrame = 0;
    float nextFrameCooldown = 1;
    std::optional<FrameAnimationDef> currentAnimation;
    bool isPlaying = false;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}
