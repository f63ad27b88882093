/*
 * Demangles a run-time type name and strips its namespaces.
 */
#include "engine/core/Reflection.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Brindlecove::Engine {

std::string TypeNameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first `<` spares template arguments: `A::B<C::D>` gives `B<C::D>`.
    // Without a colon, npos + 1 wraps to 0.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}
