#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <vector>

namespace Brindlecove::Engine {

class Animator;
class TypeRegistry;

/// Advances the active animators once a frame.
class AnimationSystem : public System {
public:
    void Add(Animator& animator);
    void Remove(const Animator& animator);

    void OnAnimate() override;

private:
    /// An entry that was removed is none until the next frame, because events remove animators during the walk.
    std::vector<Ref<Animator>> animators;
};

void RegisterAnimationTypes(TypeRegistry& types);

}
