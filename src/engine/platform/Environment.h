#pragma once

#include <cstdlib>
#include <string>

namespace Brindlecove::Engine {

/// The value of an environment variable, or the fallback when it is not set.
inline std::string EnvironmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

}
