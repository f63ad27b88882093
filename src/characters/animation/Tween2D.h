#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

namespace Engine {
class Image;
class RectTransform;
class SpriteRenderer;
}

/// Takes one property of its object from a recorded start to an authored target, or back. Content uses it for fades,
/// sliding panels and effects; animations that code composes use the engine's tweening library instead.
class Tween2D : public Engine::Component {
public:
    /// Positions are anchored ones for a layout rectangle and world ones otherwise. Width, height and size are scales.
    /// `Value` changes nothing: callers read the progress.
    enum class TargetType { X, Y, Position, Width, Height, Size, Angle, Opacity, Value };
    /// Whether the target is the end value, or is added to the start.
    enum class TweenMode { Absolute, Relative };
    /// `Current` first records the present value as the end that the run leaves from.
    enum class TweenFrom { LastRecorded, Current };
    enum class TweenDirection { Normal, Reversed };
    // clang-format off
    enum class EasingFunctionType {
        Linear,
        QuadracticIn, QuadracticOut, QuadracticInOut,
        CubicIn, CubicOut, CubicInOut,
        QuarticIn, QuarticOut, QuarticInOut,
        QuinticIn, QuinticOut, QuinticInOut,
        SinusoidalIn, SinusoidalOut, SinusoidalInOut,
        ExponentialIn, ExponentialOut, ExponentialInOut,
        CircularIn, CircularOut, CircularInOut,
        ElasticIn, ElasticOut, ElasticInOut,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
    };
    // clang-format on

    void Describe(Engine::Fields& fields) override;

    void StartTween(TweenDirection direction, TweenFrom startingPoint, float startingProgress);
    /// A forward run holds its progress, and goes on applying it. A reverse run pays no heed.
    void StopTween() { _isTweenPlaying = false; }
    void ResumeTween() { _isTweenPlaying = true; }
    /// Applies the progress at once, without starting or stopping a run.
    void SetProgress(float progress);

    bool IsTweening() const { return _isTweening; }
    bool IsReverseTweening() const { return _isReverseTweening; }
    bool IsTweenPlaying() const { return _isTweenPlaying; }
    bool UsesLayoutRect() const { return static_cast<bool>(tform); }
    /// The progress, not eased.
    float Value() const { return _tweenProgress; }
    bool HasRenderer() const { return sprend || imgrend; }
    float CurrentAlpha() const;

    Engine::Event<> OnTweenStart;
    Engine::Event<> OnTweenEnd;
    Engine::Event<> OnReverseTweenStart;
    Engine::Event<> OnReverseTweenEnd;
    bool ActiveOnStart = true;
    /// Each end starts a run in the other direction.
    bool Loop = false;
    bool TimescaleIndependent = false;
    bool DestroyOnTweenEnd = false;
    EasingFunctionType EasingFunction = EasingFunctionType::Linear;
    TweenMode Reference = TweenMode::Absolute;
    float TweenDuration = 0;
    TargetType Target = TargetType::X;
    float TargetX = 0;
    float TargetY = 0;
    Engine::Vec2 TargetPosition{0};
    float TargetWidth = 0;
    float TargetHeight = 0;
    Engine::Vec2 TargetSize{0};
    float TargetAngle = 0;
    float TargetOpacity = 0;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    void Load();
    void RecordStart(TargetType kind);
    void RecordTarget();
    void Apply(float progress);
    float ProgressOfThisFrame() const;
    void RunForward();
    void RunBackward();

    Engine::Vec2 CurrentPosition() const;
    void SetPosition(Engine::Vec2 position);
    void SetAlpha(float alpha);

    Engine::Vec2 _startingPosition{0};
    Engine::Vec2 _startingSize{0};
    float _startingAngle = 0;
    float _startingOpacity = 0;
    bool _isTweening = false;
    bool _isReverseTweening = false;
    float _tweenProgress = 0;
    /// The object's layout rectangle, sprite renderer and image; each may be none.
    Engine::Ref<Engine::RectTransform> tform;
    Engine::Ref<Engine::SpriteRenderer> sprend;
    Engine::Ref<Engine::Image> imgrend;
    bool _isTweenPlaying = false;
    bool _componentLoaded = false;
    bool _wasActiveBefore = false;
};

}
