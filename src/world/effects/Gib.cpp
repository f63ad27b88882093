/*
 * A throw draws a new start, sprite, gravity, velocity and lifetime, and each frame then moves the
 * piece until its time is up. The object is not destroyed at the end: its renderer is switched
 * off, so Init can throw the same piece again.
 */
#include "world/effects/Gib.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "world/effects/Rotator.h"

namespace Brindlecove {

using namespace Engine;

void Gib::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("duration", duration);
    fields("durationRandom", durationRandom);
    fields("velocity", velocity);
    fields("gravity", gravity);
    fields("randomGravity", randomGravity);
    fields("randomStartPos", randomStartPos);
    fields("minX", minX);
    fields("maxX", maxX);
    fields("minY", minY);
    fields("maxY", maxY);
}

void Gib::Validate(Validator& validator) const {
    validator.Require(GetComponent<SpriteRenderer>() && !sprites.empty(), "needs a SpriteRenderer and sprites for it");
}

void Gib::OnCreated() {
    constexpr int fastestSpin = 360;
    _sprRenderer = GetComponent<SpriteRenderer>();
    // A Rotator beside the piece is optional. Its speed is drawn once here, so later throws keep
    // the same spin, and a negative value turns the other way.
    if (const auto rotator = GetComponent<Rotator>())
        rotator->speed = static_cast<float>(Random::Range(-fastestSpin, fastestSpin));
}

void Gib::Init() {
    Owner().SetLocalPosition(Vec3{Random::Range(-randomStartPos.x, randomStartPos.x),
                                  Random::Range(-randomStartPos.y, randomStartPos.y), 0});
    _sprRenderer->SetEnabled(true);
    _sprRenderer->sprite = Random::Pick(sprites);
    // The drawn value has its own field, so gravity stays as it was set and repeated throws do not
    // add up.
    throwGravity = gravity + Random::Range(0.f, randomGravity);
    velocity = Vec2{Random::Range(minX, maxX), Random::Range(minY, maxY)};
    // With both values at 1, the piece lasts 1 to 2 seconds.
    cooldown = duration + Random::Range(0.f, durationRandom);
    gibActive = true;
}

void Gib::OnFrame() {
    if (!gibActive)
        return;
    Owner().SetLocalPosition(Vec2(Owner().LocalPosition()) + velocity * Time::Delta());
    // Gravity is positive downwards, so it is taken from the upward velocity.
    velocity.y -= throwGravity * Time::Delta();
    cooldown -= Time::Delta();
    if (cooldown < 0) {
        gibActive = false;
        _sprRenderer->SetEnabled(false);
    }
}

}
