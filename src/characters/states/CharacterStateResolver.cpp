/*
 * Keeps the list of states that a character holds and turns it into one animation name. A change
 * by id looks up the definition, alters the list in a silent step that raises the event and runs
 * the state's rules, then sorts the list and builds the name. Rules call the silent steps again,
 * so a chain of them ends in one animation update. The definitions are shared and must be loaded
 * before the first lookup, while the list, the timers and the animator belong to one character.
 */
#include "characters/states/CharacterStateResolver.h"

#include "characters/states/CharacterStateDef.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float crossFadeShare = 0.025f;
constexpr float animationEnd = 0.999f;

bool MatchesAny(const std::vector<NamePattern>& patterns, const CharacterStateDef& state) {
    return std::ranges::any_of(patterns, [&state](const NamePattern& pattern) { return pattern.Matches(state.id); });
}

}

void CharacterStateResolver::LoadStateReferences() {
    stateDefs = Resources::LoadAll<CharacterStateDef>("CharacterStates");
    // Cleared so that a second load rebuilds the index. emplace leaves an existing entry alone, so
    // the first definition with an id wins.
    stateDefsDict.clear();
    for (const StateRef& def : stateDefs) {
        if (!stateDefsDict.emplace(def->id, def).second)
            Log::Error("{} is ignored: there is a state with id {} already", def->Path(), def->id);
    }
}

CharacterStateResolver::StateRef CharacterStateResolver::GetState(std::string_view id) {
    const auto found = stateDefsDict.find(id);
    if (found != stateDefsDict.end() && found->second)
        return found->second;
    Log::Error("Could not get state with id {}", id);
    return {};
}

void CharacterStateResolver::Describe(Fields& fields) {
    fields("debugStates", debugStates, "character state");
    fields.Operation("LogCurrentStates", this, &CharacterStateResolver::LogCurrentStates);
    fields.Operation("LogLoadedStates", this, &CharacterStateResolver::LogLoadedStates);
    fields.Operation("DebugAddIdle", this, &CharacterStateResolver::DebugAddIdle);
    fields.Operation("DebugAddMoving", this, &CharacterStateResolver::DebugAddMoving);
    fields.Operation("DebugAddState", this, &CharacterStateResolver::DebugAddState);
}

// OnFrame repeats this until an animator is found. Idle can be added without one; once it is held
// AddState returns false, and the call that finds the animator then shows what is held.
void CharacterStateResolver::Initialize() {
    _animator = GetComponentInChildren<Animator>();
    // States from before the rig came have not been shown yet.
    if (!AddState(CharacterStateIds::idle) && _animator)
        SetAnimationFromStates();
}

void CharacterStateResolver::OnActivated() {
    // Deactivation stops routines, and a pooled character must not come back stunned for good.
    for (const StateRef& def : std::vector(states)) {
        // Entries outlive their routines, so only held states are looked at. A timed state waits
        // its full time again, as the time already passed is not kept.
        const auto expiration = expirationCoroutines.find(def);
        if (expiration != expirationCoroutines.end() && !expiration->second.IsRunning())
            StartExpiration(def);
    }
}

void CharacterStateResolver::OnFrame() {
    if (!_animator)
        Initialize();
    else if (_isChangingAnimation && _animator->CurrentStateName() == animatorState)
        _isChangingAnimation = false;
}

bool CharacterStateResolver::AddState(std::string_view id) {
    const StateRef def = GetState(id);
    if (!def)
        Log::Error("Failed to add state for character {}", Owner().Name());
    return _addState(def);
}

// The state's expiration routine is left alone. If it runs out later it finds nothing to remove,
// and adding the state again stops it first.
bool CharacterStateResolver::RemoveState(std::string_view id) {
    if (!_removeStateSilent(GetState(id)))
        return false;
    ProcessAnimationState();
    return true;
}

bool CharacterStateResolver::HasState(std::string_view id) const {
    return _hasState(GetState(id));
}

bool CharacterStateResolver::IsStateAllowed(std::string_view id) const {
    const StateRef def = GetState(id);
    return def && _isStateAllowed(*def);
}

bool CharacterStateResolver::_addState(const StateRef& def) {
    if (!_addStateSilent(def))
        return false;
    ProcessAnimationState();
    return true;
}

bool CharacterStateResolver::_addStateSilent(const StateRef& def) {
    if (!def || _hasState(def) || !_isStateAllowed(*def))
        return false;
    // An Instant state stays out of the list, so it never counts as held and can be added again at
    // once.
    if (def->expiration != StateExpirationType::Instant)
        states.push_back(def);
    onStateAdded.Raise(def->id);

    // A routine from an earlier stay may still run. Without this stop, a 3 second state removed
    // after 1 second and added again at 2 would end at 3 instead of 5.
    StopExpiration(def);
    if (def->expiration == StateExpirationType::Time)
        StartExpiration(def);
    // A held state is in the list before its rules run, so if A adds B and B adds A, the second A
    // is refused and the chain ends. Additions come first, so the removal patterns see them too.
    AddEach(def->addStatesOnAdded);
    RemoveMatching(def->removeStatesOnAdded);
    return true;
}

bool CharacterStateResolver::_removeStateSilent(const StateRef& def) {
    if (!RemoveFirst(states, def))
        return false;
    onStateRemoved.Raise(def->id);
    AddEach(def->addStatesOnRemoved);
    // def has left the list, but a handler or an added state may have brought it back. Sparing it
    // keeps its own patterns from removing it again, which could repeat without end.
    RemoveMatching(def->removeStatesOnRemoved, def);
    return true;
}

bool CharacterStateResolver::_hasState(const StateRef& def) const {
    return Contains(states, def);
}

// Only held states have a say: def's own prohibitStates work against later additions and do not
// remove what is held already.
bool CharacterStateResolver::_isStateAllowed(const CharacterStateDef& def) const {
    return std::ranges::none_of(states, [&def](const StateRef& held) { return _isStateProhibitedBy(def, *held); });
}

bool CharacterStateResolver::_isStateProhibitedBy(const CharacterStateDef& state, const CharacterStateDef& prohibitor) {
    return MatchesAny(prohibitor.prohibitStates, state);
}

bool CharacterStateResolver::_shouldRemoveStateBy(const CharacterStateDef& state,
                                                  const std::vector<NamePattern>& removeList) {
    return MatchesAny(removeList, state);
}

void CharacterStateResolver::AddEach(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        _addStateSilent(GetState(id));
}

void CharacterStateResolver::RemoveMatching(const std::vector<NamePattern>& removeList, const StateRef& spared) {
    // Iterates over a copy, because each removal runs rules that change the list. A state that has
    // gone meanwhile is simply not found.
    for (const StateRef& held : std::vector(states)) {
        if (held != spared && _shouldRemoveStateBy(*held, removeList))
            _removeStateSilent(held);
    }
}

void CharacterStateResolver::ProcessAnimationState() {
    // The sort is stable, so states of equal priority keep their order. An empty list gets idle
    // directly, without its event or rules.
    if (!states.empty())
        std::ranges::stable_sort(states, std::greater(), [](const StateRef& def) { return def->priority; });
    else if (const StateRef idle = GetState(CharacterStateIds::idle))
        states.push_back(idle);
    SetAnimationFromStates();
}

void CharacterStateResolver::SetAnimationFromStates() {
    currentStatesInAnimation.clear();
    std::string name;
    std::vector<StateRef> waiting = states;
    // Goes from the highest priority down, so a lower Set replaces a higher name unless the higher
    // state ignores it. Set "hover" followed by Append "attack" gives "hover_attack"; a Set "idle"
    // after them would leave just "idle".
    while (!waiting.empty()) {
        const StateRef state = waiting.front();
        if (state->animationNameOperation == StateAnimationOperation::Append) {
            name.append("_").append(state->animationNameString);
        } else {
            name = state->animationNameString;
            // States whose part was replaced no longer show, so the end of this animation must not
            // end them.
            currentStatesInAnimation.clear();
        }
        currentStatesInAnimation.push_back(state);
        std::erase_if(waiting, [&state](const StateRef& lower) {
            return lower == state || MatchesAny(state->ignoreAppendFrom, *lower);
        });
    }
    // Without an animator the name is not recorded, so it still counts as new when one is found.
    if (name == animatorState || !_animator)
        return;

    animatorState = name;
    _animator->CrossFade(animatorState, crossFadeShare);
    _isChangingAnimation = true;
    for (const StateRef& def : currentStatesInAnimation) {
        if (def->expiration == StateExpirationType::OnAnimationEnded)
            StartExpiration(def);
    }
}

void CharacterStateResolver::StopExpiration(const StateRef& def) {
    if (const auto entry = expirationCoroutines.extract(def))
        entry.mapped().Stop();
}

void CharacterStateResolver::StartExpiration(const StateRef& def) {
    StopExpiration(def);
    const bool isTimed = def->expiration == StateExpirationType::Time;
    expirationCoroutines[def] = StartRoutine(isTimed ? RemoveStateOnTimeOut(def) : RemoveStateOnAnimationEnded(def));
}

bool CharacterStateResolver::HasAnimationEnded(const StateRef& def) const {
    // While the change is pending, the animator's time may belong to the previous animation, and a
    // finished one would end the new state at once.
    return !_isChangingAnimation && Contains(currentStatesInAnimation, def) && _animator &&
           _animator->NormalizedTime() >= animationEnd;
}

// The definition is taken by value because the coroutine outlives the call that starts it.
Routine CharacterStateResolver::RemoveStateOnTimeOut(StateRef def) {
    co_await Seconds(def->expirationSeconds);
    RemoveState(def->id);
}

Routine CharacterStateResolver::RemoveStateOnAnimationEnded(StateRef def) {
    while (!HasAnimationEnded(def))
        co_await NextFrame();
    RemoveState(def->id);
}

void CharacterStateResolver::LogCurrentStates() {
    for (const StateRef& def : states)
        Log::Info(def->id);
}

void CharacterStateResolver::LogLoadedStates() {
    for (const auto& [key, def] : stateDefsDict)
        Log::Info("{} -> {}", key, def->id);
}

void CharacterStateResolver::DebugAddIdle() {
    AddState(CharacterStateIds::idle);
}

void CharacterStateResolver::DebugAddMoving() {
    AddState(CharacterStateIds::moving);
    AddState(CharacterStateIds::stunDamage);
}

void CharacterStateResolver::DebugAddState() {
    for (const std::string& id : debugStates)
        AddState(id);
}

}
