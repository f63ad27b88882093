#pragma once

#include "engine/core/System.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {

/// Shows a web page in the system's browser. The address is passed as an argument, never through a shell.
class AddressOpener : public System {
public:
    /// A headless opener starts no browser and only keeps the list of `Opened` addresses.
    explicit AddressOpener(bool headless) : headless(headless) {}

    /// Anything but an http or https address is refused with a warning in the log.
    void Open(const std::string& address);

    const std::vector<std::string>& Opened() const { return opened; }

private:
    bool headless;
    std::vector<std::string> opened;
};

}
