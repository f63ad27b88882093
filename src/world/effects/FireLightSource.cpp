/*
 * Each frame draws new random offsets for place, intensity and outer radius, and swaps them for
 * the offsets of the frame before. Since the old offset is taken out before the new one goes in,
 * the values do not drift, and changes made to them by other code are kept.
 */
#include "world/effects/FireLightSource.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Light2D.h"

namespace Brindlecove {

using namespace Engine;

namespace {

float Jitter(float reach) {
    return Random::Range(-reach, reach);
}

}

void FireLightSource::Describe(Fields& fields) {
    fields("positionOffsetRandom", positionOffsetRandom);
    fields("intensityRandom", intensityRandom);
    fields("outerRangeRandom", outerRangeRandom);
}

void FireLightSource::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<Light2D>()), "needs a Light2D beside it");
}

void FireLightSource::OnCreated() {
    light = GetComponent<Light2D>();
}

void FireLightSource::OnFrame() {
    const Vec3 newPosOffset{Jitter(positionOffsetRandom.x), Jitter(positionOffsetRandom.y), 0};
    const float newIntensityOffset = Jitter(intensityRandom);
    const float newOuterRangeOffset = Jitter(outerRangeRandom);
    // The exchange returns the old offset and stores the new one, ready to be taken out in the
    // next frame.
    Owner().SetPosition(Owner().Position() - std::exchange(lastOffset, newPosOffset) + newPosOffset);
    // With a base of 1, an old offset of 0.1 and a new one of -0.05, 1.1 becomes 0.95, which is
    // the base plus the new offset alone.
    light->intensity += newIntensityOffset - std::exchange(lastIntensityOffset, newIntensityOffset);
    light->outerRadius += newOuterRangeOffset - std::exchange(lastOuterRangeOffset, newOuterRangeOffset);
}

}
