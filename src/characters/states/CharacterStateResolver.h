#pragma once

#include "characters/states/CharacterStateIds.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Brindlecove {

namespace Engine {
class Animator;
}

class CharacterStateDef;
class NamePattern;

/// Raised with a state's id.
using StateEvent = Engine::Event<const std::string&>;

/// The states that a character holds. Gameplay adds, removes and tests them by id and never drives the rig itself: the
/// resolver applies each state's rules, and derives the name of the animation to play from those that are held.
class CharacterStateResolver : public Engine::Component {
public:
    using StateRef = Engine::Ref<CharacterStateDef>;

    /// Loads the definitions that all resolvers share.
    static void LoadStateReferences();

    void Describe(Engine::Fields& fields) override;

    /// Finds the rig's animator and adds the idle state.
    void Initialize();

    /// False when the state is held already, prohibited or unknown.
    bool AddState(std::string_view id);
    /// False when the state was not held.
    bool RemoveState(std::string_view id);
    bool HasState(std::string_view id) const;
    /// False when a held state prohibits it, and for an unknown id.
    bool IsStateAllowed(std::string_view id) const;

    /// From the highest priority to the lowest.
    const std::vector<StateRef>& States() const { return states; }
    const std::vector<StateRef>& CurrentStatesInAnimation() const { return currentStatesInAnimation; }
    /// The animation that was last asked for.
    const std::string& AnimatorState() const { return animatorState; }

    void LogCurrentStates();
    void LogLoadedStates();
    void DebugAddIdle();
    void DebugAddMoving();
    void DebugAddState();

    /// Both are raised before the state's rules run and before the animation changes. A handler may change the states.
    StateEvent onStateAdded;
    StateEvent onStateRemoved;
    std::vector<std::string> debugStates;

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    static StateRef GetState(std::string_view id);
    static bool _isStateProhibitedBy(const CharacterStateDef& state, const CharacterStateDef& prohibitor);
    static bool _shouldRemoveStateBy(const CharacterStateDef& state, const std::vector<NamePattern>& removeList);

    bool _addState(const StateRef& def);
    // The silent steps raise their events, but leave the order of the states and the animation as they are.
    bool _addStateSilent(const StateRef& def);
    bool _removeStateSilent(const StateRef& def);
    bool _hasState(const StateRef& def) const;
    bool _isStateAllowed(const CharacterStateDef& def) const;
    void AddEach(const std::vector<std::string>& ids);
    void RemoveMatching(const std::vector<NamePattern>& removeList, const StateRef& spared = {});

    void ProcessAnimationState();
    void SetAnimationFromStates();

    void StopExpiration(const StateRef& def);
    void StartExpiration(const StateRef& def);
    bool HasAnimationEnded(const StateRef& def) const;
    Engine::Routine RemoveStateOnTimeOut(StateRef def);
    Engine::Routine RemoveStateOnAnimationEnded(StateRef def);

    static inline std::vector<StateRef> stateDefs;
    static inline std::map<std::string, StateRef, std::less<>> stateDefsDict;

    Engine::Ref<Engine::Animator> _animator;
    std::vector<StateRef> states;
    std::string animatorState = "none";
    std::map<StateRef, Engine::RoutineHandle> expirationCoroutines;
    std::vector<StateRef> currentStatesInAnimation;
    bool _isChangingAnimation = false;
};

}
