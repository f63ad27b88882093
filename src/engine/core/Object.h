#pragma once

#include <cstdint>

namespace Brindlecove::Engine {

class Fields;
class Object;
class Validator;

/// What is left of an object for the handles that outlive it.
struct Lifeline {
    Object* object = nullptr;
    std::uint64_t serial = 0;
    int holders = 0;

    static void Hold(Lifeline* lifeline) {
        if (lifeline)
            ++lifeline->holders;
    }
    static void Release(Lifeline* lifeline);
};

/// The base of everything that a `Ref` can point at: scene objects, components, assets, graph nodes and systems.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Declares the authored fields, and the operations that content may bind to events. An override calls its base.
    virtual void Describe(Fields&) {}

    /// Reports authoring mistakes that loading alone cannot see. Only the content check calls it.
    virtual void Validate(Validator&) const {}

    bool IsDestroyed() const { return lifeline->object == nullptr; }

    /// Rises in creation order.
    std::uint64_t Serial() const { return lifeline->serial; }

protected:
    /// From now on every `Ref` to this object reads as none.
    void MarkDestroyed() { lifeline->object = nullptr; }

private:
    template <class T>
    friend class Ref;

    Lifeline* lifeline;
};

}
