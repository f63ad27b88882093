/*
 * Checks that an address is a web address and passes it to SDL unless headless; an address that is
 * refused or that SDL fails to open is logged and left out of `opened`.
 */
#include "engine/platform/AddressOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/WebAddress.h"

#include <SDL.h>

namespace Brindlecove::Engine {

void AddressOpener::Open(const std::string& address) {
    if (!IsWebAddress(address))
        Log::Warning("Cannot open \"{}\": it is not an http or https address", address);
    else if (!headless && SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Cannot open \"{}\": {}", address, SDL_GetError());
    else
        opened.push_back(address);
}

}
