#include "engine/core/Object.h"

#include "engine/core/Ref.h"

#include <atomic>

namespace Brindlecove::Engine {

void Lifeline::Release(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0)
        delete lifeline;
}

Object::Object() {
    // Systems can be made on two threads at once, while the window opens.
    static std::atomic<std::uint64_t> lastSerial = 0;
    lifeline = new Lifeline{.object = this, .serial = ++lastSerial, .holders = 1};
}

Object::~Object() {
    MarkDestroyed();
    Lifeline::Release(lifeline);
}

void ThrowNoneError(std::string_view typeName) {
    throw NoneError("used a " + std::string(typeName) + " that is none");
}

}
