#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace Brindlecove::Engine {

/// A service of the running engine, such as physics or sound. Within each phase of a frame the systems take their turns
/// in the order in which `Application` added them. They outlive every scene object and asset.
class System : public Object {
public:
    /// First in the frame.
    virtual void OnInput() {}
    /// After the components' `OnFixedStep`.
    virtual void OnFixedStep() {}
    /// After `OnFrame` and the routines.
    virtual void OnAnimate() {}
    /// After `OnLateFrame`.
    virtual void OnLayout() {}
    virtual void OnDraw() {}
};

namespace Detail {

/// Its address stands for the type.
template <class T>
inline constexpr char systemKey = 0;

System& FindSystem(const void* key, std::string_view name);

}

/// The running system that was added as a `T`.
template <class T>
T& GetSystem() {
    return static_cast<T&>(Detail::FindSystem(&Detail::systemKey<T>, typeName<T>));
}

}
