#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace Brindlecove::Engine {

bool IsWebAddress(std::string_view text) {
    const auto continuesAfter = [text](std::string_view scheme) {
        return text.size() > scheme.size() && text.starts_with(scheme);
    };
    return (continuesAfter("http://") || continuesAfter("https://")) &&
           std::ranges::none_of(text, [](unsigned char character) { return std::iscntrl(character); });
}

}
