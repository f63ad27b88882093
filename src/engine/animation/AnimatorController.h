#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace Brindlecove::Engine {

class AnimationClip;
class AnimatorController;

/// What an `Animator` plays: a controller, or a variant of one.
class AnimationSet : public Asset {
public:
    /// Null for a variant of nothing.
    virtual const AnimatorController* Controller() const = 0;
    /// The clip to play where the controller names `original`.
    virtual Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const { return original; }
};

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    void Describe(Fields& fields);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    /// A set trigger and a true bool are 1.
    float value = 0;
};

struct AnimatorState {
    void Describe(Fields& fields);

    std::string name;
    /// Without a clip the state leaves everything at rest, and lasts a second.
    Ref<AnimationClip> clip;
    /// A parameter that the clip's speed is multiplied by.
    std::string speedParameter;
    /// The state that follows once the clip has played through.
    std::string next;
};

/// Leads to the state `to` as soon as the parameter `when` has the value `equals`. Taking it uses a trigger up.
struct AnimatorTransition {
    void Describe(Fields& fields);

    /// Empty for any state. Only a trigger starts a state anew that is playing already.
    std::string from;
    std::string to;
    std::string when;
    float equals = 1;
    float seconds = 0;
};

/// Plays one state at a time, beginning with its first. Later layers are laid over earlier ones by their weight.
struct AnimatorLayer {
    void Describe(Fields& fields);
    const AnimatorState* FindState(std::string_view name) const;

    float weight = 1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

/// Named states in layers, and the parameters that lead from one to another.
///
///     {"type": "AnimatorController",
///      "parameters": [{"name": "land"}, {"name": "fuel", "type": "Int", "value": 3}],
///      "layers": [{
///        "states": [{"name": "fly", "clip": "Assets/fly"}, {"name": "land", "clip": "Assets/land", "next": "stand"},
///                   {"name": "stand"}],
///        "transitions": [{"to": "land", "when": "land"}, {"from": "fly", "to": "land", "when": "fuel", "equals":
///        0}]}]}
class AnimatorController : public AnimationSet {
public:
    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;
    const AnimatorController* Controller() const override { return this; }

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

struct ClipOverride {
    void Describe(Fields& fields);

    Ref<AnimationClip> original;
    Ref<AnimationClip> replacement;
};

/// A controller with some of its clips replaced.
class AnimatorOverrideController : public AnimationSet {
public:
    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;
    const AnimatorController* Controller() const override { return controller.Get(); }
    Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const override;

    Ref<AnimatorController> controller;
    std::vector<ClipOverride> clips;
};

}
