#pragma once

#include "engine/core/Runtime.h"

#include <filesystem>

namespace Brindlecove::Engine {

class TypeRegistry;

struct ApplicationOptions {
    /// A file in a later folder takes the place of one with the same path in an earlier folder.
    std::vector<std::filesystem::path> contentFolders;
    /// For the preferences and the log. Without one nothing is kept.
    std::filesystem::path dataFolder;
    Platform platform = Platform::Desktop;
    /// No window, devices or sound card: input is injected, and pictures are drawn only when asked for.
    bool headless = false;
    std::uint64_t seed = 0;
    /// Adds the game's types to the engine's own.
    std::function<void(TypeRegistry&)> registerTypes;
    /// Takes the place of standard error.
    LogListener logListener;
};

/// The `content` folder beside the running program, or in the nearest folder above it.
std::filesystem::path DefaultContentFolder();

/// The engine put together: the runtime with all its systems, on real devices or headless. It starts without a scene.
/// The constructor throws `std::runtime_error`, with one clear line, when the game cannot run.
class Application {
public:
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void Step(double seconds) { runtime.Step(seconds); }
    bool QuitRequested() const { return runtime.quitRequested; }

private:
    void AddSystems(const ApplicationOptions& options);

    Runtime runtime;
};

}
