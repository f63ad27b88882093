#pragma once

#include "combat/ai/AIProperties.h"
#include "engine/core/Component.h"

namespace Brindlecove {

/// Fights for an enemy: it circles the player, and attacks when it gets a slot.
class CombatAIAgent : public Engine::Component {
public:
    /// Either way, the agent goes back to waiting.
    void SetIsOnStandy(bool value);

    AIProperties aiProperties;
    Engine::Ref<Engine::SceneObject> target;
};

}
