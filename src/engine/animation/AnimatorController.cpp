/*
 * Describes the authored side of animation: the fields that content fills in, the checks on them,
 * and the lookups that an animator makes while playing. States, parameters and transitions refer
 * to one another by name only, so `Validate` has to establish that each name leads somewhere and
 * is unambiguous.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Fields.h"
#include "engine/content/Validator.h"

namespace Brindlecove::Engine {

void AnimatorParameter::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("value", value);
}

void AnimatorState::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("speedParameter", speedParameter);
    fields("next", next);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("when", when);
    fields("equals", equals);
    fields("seconds", seconds);
}

void AnimatorLayer::Describe(Fields& fields) {
    fields("weight", weight);
    fields("states", states);
    fields("transitions", transitions);
}

// The result points into `states`, and animators hold on to it while they play, so the vector must
// not change under them.
const AnimatorState* AnimatorLayer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", parameters);
    fields("layers", layers);
}

void AnimatorController::Validate(Validator& validator) const {
    const auto requireParameter = [&](const std::string& name) {
        // Counting covers both mistakes at once: 0 means the name is missing, 2 that it is
        // ambiguous.
        validator.Require(std::ranges::count(parameters, name, &AnimatorParameter::name) == 1,
                          "there is no single parameter \"" + name + '"');
    };
    for (const AnimatorLayer& layer : layers) {
        const auto requireState = [&](const std::string& name) {
            validator.Require(layer.FindState(name) != nullptr, "the layer has no state \"" + name + '"');
        };
        for (const AnimatorState& state : layer.states) {
            // `FindState` returns the first state of a name, so a later duplicate finds another
            // than itself. With states a, b, a, the third one fails.
            validator.Require(layer.FindState(state.name) == &state, "two states are named \"" + state.name + '"');
            if (!state.speedParameter.empty())
                requireParameter(state.speedParameter);
            if (!state.next.empty())
                requireState(state.next);
        }
        for (const AnimatorTransition& transition : layer.transitions) {
            // An empty `from` fits any state and has nothing to look up, whereas `to` and `when`
            // are required.
            if (!transition.from.empty())
                requireState(transition.from);
            requireState(transition.to);
            requireParameter(transition.when);
        }
    }
}

void ClipOverride::Describe(Fields& fields) {
    fields("original", original);
    fields("replacement", replacement);
}

void AnimatorOverrideController::Describe(Fields& fields) {
    fields("controller", controller);
    fields("clips", clips);
}

void AnimatorOverrideController::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(controller), "it needs a controller to vary");
}

Ref<AnimationClip> AnimatorOverrideController::ClipFor(const Ref<AnimationClip>& original) const {
    // The first entry for a clip wins, and clips without an entry play unchanged. An entry with no
    // replacement yields no clip at all, which the animator plays as a state at rest.
    const auto found = std::ranges::find(clips, original, &ClipOverride::original);
    return found == clips.end() ? original : found->replacement;
}

}
