#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <typeinfo>

namespace Brindlecove::Engine {

enum class LogLevel { Info, Warning, Error };

/// `Log::Warning("no upgrade found with name {}", name)`. A lone text is written as it is.
namespace Log {

void Write(LogLevel level, std::string_view message);

inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

void Abandoned(const std::type_info& culprit, std::string_view what, const std::exception& failure);

}

/// Runs game code for the engine. A failure inside abandons this one call, with an error in the log.
template <class Culprit, class Call>
void Guarded(const Culprit& culprit, std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Abandoned(typeid(culprit), what, failure);
    }
}

}
