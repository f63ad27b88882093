/*
 * Wraps dlopen and dlsym, turning a null handle or address into an exception; functions are bound
 * lazily and the library's names stay out of global lookup.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Brindlecove::Engine {

SharedLibrary::SharedLibrary(const std::string& name) : handle(dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle)
        throw std::runtime_error(dlerror());
}

void* SharedLibrary::FindAddress(const char* name) const {
    void* address = dlsym(handle, name);
    if (!address)
        throw std::runtime_error(std::string("The library has no function ") + name);
    return address;
}

}
