#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseMixer.h"
#include "engine/core/Component.h"

#include <optional>

namespace Brindlecove::Engine {

struct ClipEvent;

/// Plays an animation set on its object and those below it, in game time; see `AnimatorController` and `AnimationClip`.
///
/// A state that is asked for is the current one at once, and shows in this frame's animation phase. An inactive
/// animator takes orders too, and goes on from where it stood. An unknown state or parameter is a warning and changes
/// nothing.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<AnimationSet> Controller() const { return controller; }
    /// Starts over with the set's first states and its parameters' authored values.
    void SetController(Ref<AnimationSet> set);

    /// Starts a state from its beginning.
    void Play(std::string_view state, int layer = 0) { CrossFade(state, 0, layer); }
    /// The same, fading over that share of the present state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0);
    bool HasState(std::string_view state, int layer = 0) const;

    /// Empty for a layer without states.
    std::string_view CurrentStateName(int layer = 0) const;
    /// How many times the current state's clip has played; it counts on past 1, also when the clip does not loop.
    float NormalizedTime(int layer = 0) const;

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    bool HasParameter(std::string_view name) const;
    /// 0 for a parameter that does not exist.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }

    /// Moves on by so many seconds, poses the objects and calls the events that were passed.
    void Advance(float seconds);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Playback {
        float Length() const;
        PoseMixer::Sample Sample() const;

        const AnimatorState* state = nullptr;
        const AnimationClip* clip = nullptr;
        double seconds = 0;
        bool hasAdvanced = false;
    };

    struct Layer {
        const AnimatorLayer* definition = nullptr;
        float weight = 1;
        Playback playing;
        Playback fadingOut;
        float fadeLength = 0;
        float fadeElapsed = 0;
    };

    struct Progress {
        std::vector<AnimatorParameter> parameters;
        std::vector<Layer> layers;
    };

    /// Made on first use, since others give orders before this component's first hook.
    Progress& Started() const;
    Layer* FindLayer(int index) const;
    AnimatorParameter* FindParameter(std::string_view name) const;
    Playback Begin(const AnimatorState* state) const;
    void Enter(Layer& layer, std::string_view state, float fadeSeconds);
    void TakeTransition(Layer& layer);
    void AdvanceLayer(Layer& layer, float seconds, std::vector<const ClipEvent*>& passed);
    float SpeedOf(const Playback& playback) const;
    void Call(const ClipEvent& event);

    Ref<AnimationSet> controller;
    mutable std::optional<Progress> progress;
    PoseMixer mixer;
    std::vector<PoseMixer::Layer> shownLayers;
};

}
