/*
 * Writes each message to the listener or else to standard error, and also to the log file once one
 * is open. The `Log` functions go through the logger of the current `Runtime`; while there is
 * none, a temporary logger writes to standard error.
 */
#include "engine/core/Logger.h"

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace Brindlecove::Engine {

void Logger::OpenFile(const std::filesystem::path& path) {
    file.reset(std::fopen(path.c_str(), "we"));
    if (!file)
        Write(LogLevel::Warning, "cannot write the log file " + path.string());
}

void Logger::Write(LogLevel level, std::string_view message) {
    const std::string line = fmt::format("{}: {}\n", ToLower(EnumName(level)), message);
    // The listener gets the level and the bare message, without the prefix and line break.
    if (listener)
        listener(level, message);
    else
        std::fputs(line.c_str(), stderr);
    if (file) {
        std::fputs(line.c_str(), file.get());
        // Flushed after each line, so that a crash does not lose the last messages.
        std::fflush(file.get());
    }
}

void Log::Write(LogLevel level, std::string_view message) {
    if (Runtime::Exists())
        Runtime::Current().logger.Write(level, message);
    else
        Logger().Write(level, message);
}

void Log::Abandoned(const std::type_info& culprit, std::string_view what, const std::exception& failure) {
    Error("{} abandoned {}: {}", TypeNameOf(culprit), what, failure.what());
}

}
