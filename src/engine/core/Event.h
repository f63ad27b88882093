#pragma once

#include "engine/core/Ref.h"

#include <any>
#include <array>
#include <bit>
#include <functional>
#include <string>
#include <vector>

namespace Brindlecove::Engine {

struct FieldKind;

/// A call that content has bound to an event: an operation that the target declares in `Describe`.
struct Binding {
    Ref<Object> target;
    std::string operation;
    /// The constant argument and its kind; without one the operation gets the event's own value.
    std::any argument;
    const FieldKind* argumentKind = nullptr;

    void Call(const std::any& eventValue) const;
};

/// An ordered list of handlers, added and removed by (object, member function). Adding twice calls twice. Raising calls
/// the authored bindings and then the handlers; it walks a snapshot and skips subscribers that have been destroyed.
/// A handler takes the event's arguments, or none. A copy of an event has no listeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    template <class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Subscriber* subscriber, Method method) {
        handlers.push_back({subscriber, KeyOf(method), [subscriber, method]([[maybe_unused]] Args... args) {
                                if constexpr (std::is_invocable_v<Method, Subscriber*, Args...>)
                                    (subscriber->*method)(args...);
                                else
                                    (subscriber->*method)();
                            }});
    }

    /// Adds a function that is called for as long as `owner` exists, or until `RemoveAll(owner)`.
    void Add(Object* owner, std::function<void(Args...)> function) {
        handlers.push_back({owner, {}, std::move(function)});
    }

    /// Removes the handler that was added last for this pair, if there is one.
    template <class Method>
    void Remove(const Object* subscriber, Method method) {
        const Key key = KeyOf(method);
        for (auto index = std::ssize(handlers) - 1; index >= 0; --index) {
            if (handlers[index].subscriber == subscriber && handlers[index].key == key) {
                handlers.erase(handlers.begin() + index);
                return;
            }
        }
    }

    void RemoveAll(const Object* subscriber) {
        std::erase_if(handlers, [subscriber](const Handler& handler) { return handler.subscriber == subscriber; });
    }

    /// Removes every handler; the authored bindings stay.
    void Clear() { handlers.clear(); }

    int HandlerCount() const {
        int count = 0;
        for (const Handler& handler : handlers)
            count += handler.subscriber ? 1 : 0;
        return count;
    }

    void Raise(Args... args) {
        if (handlers.empty() && bindings.empty())
            return;
        std::erase_if(handlers, [](const Handler& handler) { return !handler.subscriber; });
        const std::vector<Handler> snapshot = handlers;
        for (const Binding& binding : std::vector<Binding>(bindings))
            binding.Call(ValueOf(args...));
        for (const Handler& handler : snapshot) {
            if (handler.subscriber)
                handler.call(args...);
        }
    }

    std::vector<Binding> bindings;

private:
    using Key = std::array<std::uintptr_t, 2>;

    struct Handler {
        Ref<Object> subscriber;
        Key key;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static Key KeyOf(Method method) {
        return std::bit_cast<Key>(method);
    }

    static std::any ValueOf([[maybe_unused]] const Args&... args) {
        if constexpr (sizeof...(Args) == 1 && (!std::is_reference_v<Args> && ...))
            return std::any(args...);
        else
            return {};
    }

    std::vector<Handler> handlers;
};

}
