#pragma once

#include "characters/NamePattern.h"
#include "engine/content/Asset.h"

#include <vector>

namespace Brindlecove {

/// How a state's part enters the name of the animation.
enum class StateAnimationOperation {
    Set,    ///< It replaces the name built so far.
    Append, ///< The name gets "_" and the part added.
};

enum class StateExpirationType {
    Never,
    Instant, ///< Never held: adding it only raises its event and runs its rules.
    OnAnimationEnded,
    Time,
};

/// One state that a character can hold, with its rules. All lie in `Resources/CharacterStates`, named after their id.
class CharacterStateDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    std::string id;
    /// Every animation runs on layer 0, whatever this says.
    int animationLayer = 0;
    /// Held states are kept, and build the animation's name, from the highest to the lowest.
    int priority = 0;
    /// A state that ends with its animation needs a name of its own: the end is awaited only when the name changes.
    std::string animationNameString;
    StateAnimationOperation animationNameOperation = StateAnimationOperation::Set;
    StateExpirationType expiration = StateExpirationType::Never;
    float expirationSeconds = 0;
    /// What cannot be added while this state is held.
    std::vector<NamePattern> prohibitStates;
    std::vector<NamePattern> removeStatesOnAdded;
    std::vector<NamePattern> removeStatesOnRemoved;
    std::vector<std::string> addStatesOnAdded;
    std::vector<std::string> addStatesOnRemoved;
    /// Lower states that take no part in the animation's name while this one does.
    std::vector<NamePattern> ignoreAppendFrom;
};

}
