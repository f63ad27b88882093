/*
 * Matches the touches of this step with those of the last by key, and turns the differences into
 * hooks. The `announced` flag carries the state: it moves from the old touch to its match, so an
 * old touch that still has it has ended, and a new one without it has just begun. Each event goes
 * to both parties, and for each party to the collider's object and then to the body's object.
 */
#include "engine/physics/Touches.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Brindlecove::Engine {
namespace {

bool IsSwitchedOn(const Touch::Party& party) {
    return party.collider && party.collider->IsActiveAndEnabled();
}

// The higher number decides first: the keys (1,5), (2,3) and (4,5) come out as (4,5), (1,5), (2,3)
// in the descending sort.
std::pair<std::uint64_t, std::uint64_t> NewestFirst(const Touch& touch) {
    return {touch.key.second, touch.key.first};
}

}

void Touches::Update(std::vector<Touch> found) {
    // The binary search below relies on this order, so it must use the same comparison and
    // projection.
    std::ranges::sort(found, std::greater(), NewestFirst);
    previous = std::exchange(current, std::move(found));
    for (Touch& old : previous) {
        const auto same = std::ranges::lower_bound(current, NewestFirst(old), std::greater(), NewestFirst);
        // `lower_bound` gives the first place not before the key, which may hold another pair,
        // hence the comparison.
        if (same != current.end() && same->key == old.key)
            same->announced = std::exchange(old.announced, false);
    }

    for (Touch& old : previous) {
        if (old.announced)
            TellBoth(old, Phase::Ended);
    }
    for (Touch& touch : current) {
        // An earlier hook may have switched one of them off.
        if (IsSwitchedOn(touch.first) && IsSwitchedOn(touch.second))
            TellBoth(touch, touch.announced ? Phase::Stayed : Phase::Began);
    }
}

void Touches::EndAllOf(const Collider2D& collider) {
    // `previous` counts too: when a hook leads here during the loop over ended touches, it still
    // holds some whose end has not been told.
    for (std::vector<Touch>* touches : {&previous, &current}) {
        for (Touch& touch : *touches) {
            const bool involved = touch.first.collider.Get() == &collider || touch.second.collider.Get() == &collider;
            if (involved && touch.announced)
                TellBoth(touch, Phase::Ended);
        }
    }
}

void Touches::TellBoth(Touch& touch, Phase phase) {
    // Set before the hooks run, so that a hook which leads to `EndAllOf` neither repeats an end
    // nor misses one for a beginning now being told.
    touch.announced = phase != Phase::Ended;
    const std::span<ContactPoint> points = touch.announced ? std::span(touch.points) : std::span<ContactPoint>();
    Tell(touch.first, touch.second, phase, points);
    // The second party needs the normals pointing towards itself. They are flipped in place, which
    // works because a touch hands out its points once per step.
    for (ContactPoint& point : points)
        point.normal = -point.normal;
    Tell(touch.second, touch.first, phase, points);
}

void Touches::Tell(const Touch::Party& party, const Touch::Party& other, Phase phase,
                   std::span<const ContactPoint> points) const {
    if (!party.collider)
        return;
    SceneObject* own = &party.collider->Owner();
    SceneObject* carrier = party.carrier.Get();
    // A collider on the body's own object would otherwise hear everything twice.
    for (SceneObject* object : {own, carrier == own ? nullptr : carrier}) {
        // By index, since a hook may add components.
        for (std::size_t i = 0; object && other.collider && i < object->Components().size(); ++i) {
            Component& listener = *object->Components()[i];
            if (listener.IsActiveAndEnabled())
                Guarded(listener, "a physics hook", [&] { CallHook(listener, {*other.collider, points}, phase); });
        }
    }
}

void Touches::CallHook(Component& listener, const Contact& contact, Phase phase) const {
    const bool isArea = kind == Kind::Area;
    switch (phase) {
    case Phase::Began:
        return isArea ? listener.OnAreaEntered(contact.collider) : listener.OnContactBegan(contact);
    case Phase::Stayed:
        return isArea ? listener.OnAreaStayed(contact.collider) : listener.OnContactStayed(contact);
    case Phase::Ended:
        return isArea ? listener.OnAreaExited(contact.collider) : listener.OnContactEnded(contact);
    }
}

}
