/*
 * Turns the object each frame by its speed times the frame's length, whatever the frame rate.
 */
#include "ui/framework/RotatingObject.h"

#include "engine/Engine.h"

namespace Brindlecove::Behaviors {

using namespace Engine;

void RotatingObject::Describe(Fields& fields) {
    fields("speed", speed);
}

void RotatingObject::OnFrame() {
    Owner().Rotate({0, 0, speed * Time::Delta()});
}

}
