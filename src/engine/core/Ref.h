#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Brindlecove::Engine {

/// Thrown by using a `Ref` that is none. It abandons one hook or routine, with an error in the log.
class NoneError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNoneError(std::string_view typeName);

/// A weak handle that reads as none once its target is destroyed. `T` may be forward-declared in a header that only
/// stores the handle, and may be an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(T& target) : Ref(&target, &target) {}

    /// A handle to a facet of `whole`, such as one of its interfaces.
    Ref(T* facet, const Object* whole) : target(facet), lifeline(facet && whole ? whole->lifeline : nullptr) {
        Lifeline::Hold(lifeline);
    }

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get(), other.Whole()) {}

    Ref(const Ref& other) : target(other.target), lifeline(other.lifeline) { Lifeline::Hold(lifeline); }
    Ref(Ref&& other) noexcept : target(other.target), lifeline(std::exchange(other.lifeline, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Ref() {
        if (lifeline)
            Lifeline::Release(lifeline);
    }

    /// The target, or null. The pointer is good until the end of the frame.
    T* Get() const { return Whole() ? target : nullptr; }
    Object* Whole() const { return lifeline ? lifeline->object : nullptr; }

    T* operator->() const {
        if (!Whole())
            ThrowNoneError(typeName<T>);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Whole() != nullptr; }

    /// The same target as another type, or none.
    template <class Other>
    Ref<Other> As() const {
        return {dynamic_cast<Other*>(Whole()), Whole()};
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Whole() == other.Whole();
    }
    bool operator==(const T* other) const { return Get() == other; }

    /// Creation order, which outlasts the target: a `std::map` keyed by handles is the same in every run.
    bool operator<(const Ref& other) const { return Serial() < other.Serial(); }

private:
    std::uint64_t Serial() const { return lifeline ? lifeline->serial : 0; }

    T* target = nullptr;
    Lifeline* lifeline = nullptr;
};

}
