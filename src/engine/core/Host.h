#pragma once

#include <exception>
#include <string_view>

namespace Brindlecove::Engine {

/// The platform that the game believes it runs on.
enum class Platform { Desktop, Android, IPhone };

/// What the game may know and ask of the program around it.
namespace Host {

Platform CurrentPlatform();
inline bool IsPhone() {
    return CurrentPlatform() != Platform::Desktop;
}

/// Of the build, such as "1.0.0".
std::string_view Version();

/// The program ends after this frame.
void Quit();
/// The program ends after this frame with `failure`, which the frame throws to its caller.
void Fail(std::exception_ptr failure);

#ifdef BRINDLECOVE_DEVELOPMENT
inline constexpr bool isDevelopmentBuild = true;
#else
inline constexpr bool isDevelopmentBuild = false;
#endif

}

}
