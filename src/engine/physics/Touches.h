#pragma once

#include "engine/physics/Contact.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Brindlecove::Engine {

/// Two colliders that overlap, or two objects in contact, as found after one step.
struct Touch {
    /// Tells the same pair again after the next step.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Party {
        Ref<Collider2D> collider;
        /// The object of the collider's body, if it has one.
        Ref<SceneObject> carrier;
    };

    /// The lower number first.
    Key key;
    Party first;
    Party second;
    /// For a contact, with the normals pointing towards `first`.
    std::vector<ContactPoint> points{};
    /// Whether the two have been told of the beginning, and not yet of the end.
    bool announced = false;
};

/// Compares each step's touches of one kind with those of the step before, and calls the hooks. Internal to the
/// physics.
class Touches {
public:
    enum class Kind { Area, Contact };

    explicit Touches(Kind kind) : kind(kind) {}

    /// Ends come first. Then the pairs of the newest colliders do, so an object hears last, after its children.
    void Update(std::vector<Touch> found);
    /// Tells the others that a collider has left, in its last moment.
    void EndAllOf(const Collider2D& collider);

private:
    enum class Phase { Began, Stayed, Ended };

    void TellBoth(Touch& touch, Phase phase);
    void Tell(const Touch::Party& party, const Touch::Party& other, Phase phase,
              std::span<const ContactPoint> points) const;
    void CallHook(Component& listener, const Contact& contact, Phase phase) const;

    Kind kind;
    std::vector<Touch> previous;
    std::vector<Touch> current;
};

}
