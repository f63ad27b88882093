/*
 * Turns the object by speed times the frame's duration, so the rate does not depend on the frame
 * rate.
 */
#include "world/effects/Rotator.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void Rotator::Describe(Fields& fields) {
    fields("speed", speed);
}

void Rotator::OnFrame() {
    Owner().Rotate({0, 0, speed * Time::Delta()});
}

}
