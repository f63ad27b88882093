/*
 * Turns an animation set's states into poses and events, one step per `Advance`. Each layer first
 * takes at most one transition, then moves its clocks and notes the events it passed; the visible
 * layers go to the mixer together, and the events are called after that. All running state sits in
 * `progress`, which `Started` builds on demand from the controller and `SetController` throws
 * away, so lookups have to go through `Started`. Layers and playbacks hold plain pointers into the
 * set and its clips, which `controller` keeps referenced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace Brindlecove::Engine {

namespace {

// The fade for a state that follows through `next`; transitions bring their own length.
constexpr float secondsToNextState = 0.1f;

/// How often an event has been due once its clip has played for so long.
double TimesDue(const ClipEvent& event, const AnimationClip& clip, double seconds) {
    if (seconds < event.time)
        return 0;
    // With a looping clip of 2 seconds and an event at 0.5, the count is 0 at 0.4, 1 at 0.5, still
    // 1 at 2.4, and 2 at 2.5. A clip that does not loop never gets past 1.
    return clip.loop ? std::floor((seconds - event.time) / clip.length) + 1 : 1;
}

}

float Animator::Playback::Length() const {
    // The length of 1 for a missing clip also keeps the division in `NormalizedTime` and the end
    // test for `next` meaningful.
    return clip ? clip->length : 1;
}

PoseMixer::Sample Animator::Playback::Sample() const {
    // The clock itself is never wrapped, only the time handed out: 5 seconds into a looping clip
    // of 2 seconds samples at 1. The remainder is taken in double, before precision is lost to
    // float.
    return {clip, static_cast<float>(clip && clip->loop ? std::fmod(seconds, clip->length) : seconds)};
}

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
}

void Animator::OnActivated() {
    GetSystem<AnimationSystem>().Add(*this);
}

void Animator::OnDeactivated() {
    GetSystem<AnimationSystem>().Remove(*this);
}

void Animator::SetController(Ref<AnimationSet> set) {
    controller = std::move(set);
    // The old layers point into the previous set's definitions, so they must go along with it. The
    // next call that needs progress builds it anew.
    progress.reset();
}

Animator::Progress& Animator::Started() const {
    if (progress)
        return *progress;
    // Without a controller this stays empty, so every lookup finds nothing and the object is not
    // asked for again until `SetController`.
    progress = Progress{};
    if (const AnimatorController* definition = controller ? controller->Controller() : nullptr) {
        progress->parameters = definition->parameters;
        // Parameters are copied because they change during play, while a layer only points at its
        // definition. The first state begins without a fade, since nothing is fading out.
        for (const AnimatorLayer& layer : definition->layers)
            progress->layers.push_back(
                {&layer, layer.weight, Begin(layer.states.empty() ? nullptr : &layer.states[0])});
    }
    return *progress;
}

Animator::Layer* Animator::FindLayer(int index) const {
    std::vector<Layer>& layers = Started().layers;
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

AnimatorParameter* Animator::FindParameter(std::string_view name) const {
    std::vector<AnimatorParameter>& parameters = Started().parameters;
    // The pointer leads into `progress` and is void once `SetController` resets it.
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

Animator::Playback Animator::Begin(const AnimatorState* state) const {
    // The clip is asked of the set, not read from the state, so that a variant's replacement
    // applies. The choice is made once here and holds until the state is entered again. A state
    // implies a controller, as states come from one.
    return {state, state ? controller->ClipFor(state->clip).Get() : nullptr};
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer) {
    // This check is what allows the dereference below and guarantees that `Enter` finds the state.
    if (!HasState(state, layer))
        return Log::Warning("the animator of {} has no state '{}' on layer {}", Owner().Path(), state, layer);
    Layer& fading = *FindLayer(layer);
    // A duration of 0.25 during a clip of 2 seconds fades for 0.5 seconds. `Play` passes 0, which
    // the next `AdvanceLayer` treats as a fade already over.
    Enter(fading, state, normalizedDuration * fading.playing.Length());
}

bool Animator::HasState(std::string_view state, int layer) const {
    const Layer* found = FindLayer(layer);
    return found && found->definition->FindState(state);
}

std::string_view Animator::CurrentStateName(int layer) const {
    const Layer* found = FindLayer(layer);
    return found && found->playing.state ? found->playing.state->name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    const Layer* found = FindLayer(layer);
    return found ? static_cast<float>(found->playing.seconds / found->playing.Length()) : 0;
}

float Animator::LayerWeight(int layer) const {
    const Layer* found = FindLayer(layer);
    return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // A layer at weight 0 still runs its clocks and takes transitions, but it is not shown and
    // calls no events.
    if (Layer* found = FindLayer(layer))
        found->weight = Clamp01(weight);
    else
        Log::Warning("the animator of {} has no layer {}", Owner().Path(), layer);
}

bool Animator::HasParameter(std::string_view name) const {
    return FindParameter(name) != nullptr;
}

float Animator::GetFloat(std::string_view name) const {
    const AnimatorParameter* parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AnimatorParameter* parameter = FindParameter(name))
        parameter->value = value;
    else
        Log::Warning("the animator of {} has no parameter '{}'", Owner().Path(), name);
}

void Animator::Advance(float seconds) {
    std::vector<const ClipEvent*> passed;
    shownLayers.clear();
    for (Layer& layer : Started().layers) {
        // Transitions come before the clocks, so a state entered now already moves by this step
        // and shows in this frame.
        TakeTransition(layer);
        AdvanceLayer(layer, seconds, passed);
        if (layer.weight > 0) {
            // `AdvanceLayer` clears `fadingOut` once the elapsed time reaches the length, so the
            // division only happens with a length above 0. For example, 0.05 of 0.2 seconds gives
            // 0.25.
            const float fade = layer.fadingOut.state ? layer.fadeElapsed / layer.fadeLength : 1;
            shownLayers.push_back({layer.fadingOut.Sample(), layer.playing.Sample(), fade, layer.weight});
        }
    }
    // Called even when no layer is visible, because that is how the mixer gives back the
    // properties it had claimed.
    mixer.Show(Owner(), shownLayers);

    // Last, because a listener may read the pose, change the state or destroy the animator.
    for (const ClipEvent* event : passed) {
        if (!IsDestroyed())
            Call(*event);
    }
}

void Animator::Enter(Layer& layer, std::string_view state, float fadeSeconds) {
    // The present state has to be saved before it is replaced. Only one state can fade out, so
    // whatever was still fading from before is dropped.
    layer.fadingOut = layer.playing;
    layer.playing = Begin(layer.definition->FindState(state));
    layer.fadeLength = fadeSeconds;
    layer.fadeElapsed = 0;
}

void Animator::TakeTransition(Layer& layer) {
    const AnimatorState* const current = layer.playing.state;
    if (!current)
        return;
    // The first transition that fits wins, so their order in the controller is their priority.
    for (const AnimatorTransition& transition : layer.definition->transitions) {
        AnimatorParameter* const parameter = FindParameter(transition.when);
        const bool leadsFromHere = transition.from.empty() || transition.from == current->name;
        if (!leadsFromHere || !parameter || parameter->value != transition.equals)
            continue;
        // Only a trigger may restart the current state, because it is used up by doing so; a bool
        // that stays at 1 would otherwise restart it every frame. Parameters are shared by all
        // layers, so a trigger taken by one layer is already back at 0 for the later ones.
        if (parameter->type == AnimatorParameterType::Trigger)
            parameter->value = 0;
        else if (transition.to == current->name)
            continue;
        return Enter(layer, transition.to, transition.seconds);
    }
    // Reached only when no transition was taken. The clock is the one from the previous step, and
    // the time beyond the end is not carried over: at 1.02 in a clip of 1 second, the next state
    // still starts from 0. A looping clip also leaves after its first round.
    if (!current->next.empty() && layer.playing.seconds >= layer.playing.Length())
        Enter(layer, current->next, secondsToNextState);
}

void Animator::AdvanceLayer(Layer& layer, float seconds, std::vector<const ClipEvent*>& passed) {
    layer.fadeElapsed += seconds;
    // The state fading out keeps playing at its own speed until then, rather than freezing.
    if (layer.fadeElapsed >= layer.fadeLength)
        layer.fadingOut = {};
    else
        layer.fadingOut.seconds += seconds * SpeedOf(layer.fadingOut);

    Playback& playing = layer.playing;
    // Before the first step even an event at time 0 lies ahead.
    const double before = std::exchange(playing.hasAdvanced, true) ? playing.seconds : -1;
    playing.seconds += seconds * SpeedOf(playing);
    // The clock has moved by now, so events passed while the layer is hidden are gone and are not
    // made up for when it returns.
    if (!playing.clip || layer.weight <= 0)
        return;
    for (const ClipEvent& event : playing.clip->events) {
        // Comparing counts finds an event across the seam of a loop as well. It is called once per
        // step at most: with an event at 0.5 in a loop of 2 seconds, a step from 0.4 to 4.6 raises
        // the count from 0 to 3 but adds the event once.
        if (TimesDue(event, *playing.clip, playing.seconds) > TimesDue(event, *playing.clip, before))
            passed.push_back(&event);
    }
}

float Animator::SpeedOf(const Playback& playback) const {
    if (!playback.state || playback.state->speedParameter.empty())
        return 1;
    // A negative value pauses the state instead of playing it backwards, and so does a parameter
    // that does not exist, because `GetFloat` gives 0 for it.
    return std::max(0.f, GetFloat(playback.state->speedParameter));
}

void Animator::Call(const ClipEvent& event) {
    const std::any argument = event.argument ? std::any(*event.argument) : std::any();
    bool wasHeard = false;
    for (const Ref<Component>& component : Owner().GetComponents<Component>()) {
        if (!component)
            continue;
        const Fields fields = Fields::WithOperations(*component);
        // Every component with an operation of this name is called, not just the first.
        if (const BoundOperation* operation = fields.FindOperation(event.call)) {
            wasHeard = true;
            Guarded(*component, event.call, [&] { operation->call(argument); });
        }
    }
    if (!wasHeard)
        Log::Error("nothing on {} answers the animation event '{}'", Owner().Path(), event.call);
}

}
