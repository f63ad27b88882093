#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// A component of which a minigame's scene has one, such as its manager or its sounds. The first one created registers
/// itself, and is forgotten when the scene goes.
template <class Self, class Base = Engine::Component>
class SceneInstance : public Base {
public:
    static Engine::Ref<Self> Instance() { return instance; }

protected:
    /// An override calls this one first.
    void OnCreated() override {
        if (!instance)
            instance = static_cast<Self*>(this);
    }

private:
    static inline Engine::Ref<Self> instance;
};

}
