#pragma once

#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace Brindlecove::Engine {

using LogListener = std::function<void(LogLevel, std::string_view)>;

/// Where the log goes: a file, and standard error unless a listener takes its place.
class Logger {
public:
    explicit Logger(LogListener listener = {}) : listener(std::move(listener)) {}

    void OpenFile(const std::filesystem::path& path);
    void Write(LogLevel level, std::string_view message);

private:
    LogListener listener;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
};

}
