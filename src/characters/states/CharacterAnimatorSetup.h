#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

namespace Engine {
class AnimationSet;
class AnimatorOverrideController;
}

/// Gives the animator beside it the animation set that all characters share, or a variant of it.
class CharacterAnimatorSetup : public Engine::Component {
public:
    /// Loads the shared set.
    static void Initialize();

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::AnimatorOverrideController> overrideController;

protected:
    void OnCreated() override;

private:
    static inline Engine::Ref<Engine::AnimationSet> genericCharacterController;
};

}
