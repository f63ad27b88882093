/*
 * Starts the application without a window and drives it frame by frame. `Run`, `RunUntil` and
 * `LoadScene` advance it through `Step`, so the timings and `afterFrame` cover their frames too.
 * The log listener fills two lists: all lines, for counting, and the errors, from which
 * `TakeErrors` removes those a test expects. What is left there when the game is destroyed fails
 * the test.
 */
#include "support/HeadlessGame.h"

#include "app/GameTypes.h"
#include "combat/boss/BossBody.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

#include <chrono>
#include <ctime>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

// The result refers to the text without copying it, so it must be used while the text still
// exists.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

/// Keeps every library loaded so far loaded until the process ends. The leak checker goes on reading the
/// thread-local storage of the graphics driver, which is unloaded with the window, and can fault on it.
[[maybe_unused]] void KeepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            // The main program is listed with an empty name and is passed over.
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // `RTLD_NOLOAD` loads nothing new, and `RTLD_NODELETE` keeps a library in place even when its
    // last handle is closed.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Time spent waiting does not count. 2 s and 500000000 ns make 2.5.
double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}

HeadlessGame::HeadlessGame(const GameSetup& setup) {
    // One test program launches the game many times.
    BossBody::persistentHealthCheckpoint = 0;
    for (const auto& [file, text] : setup.files)
        extraContent.Write(file, text);

    ApplicationOptions options;
    options.contentFolders = {setup.contentFolder.empty() ? DefaultContentFolder() : setup.contentFolder,
                              extraContent.Path()};
    options.dataFolder = setup.dataFolder.empty() ? data.Path() : setup.dataFolder;
    options.platform = setup.platform;
    options.headless = true;
    options.seed = setup.seed;
    options.registerTypes = [&setup](TypeRegistry& types) {
        RegisterGameTypes(types);
        if (setup.registerTypes)
            setup.registerTypes(types);
    };
    // The variable is read once, when the game is made. An error goes into both lists, so
    // `CountLogged` still finds it after `TakeErrors` has claimed it.
    options.logListener = [this, echo = std::getenv("BRINDLECOVE_TEST_LOG")](LogLevel level, std::string_view line) {
        if (echo)
            fmt::print(stderr, "[{}] {}: {}\n", Time::FrameCount(), EnumName(level), line);
        lines.emplace_back(line);
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    };
    application = std::make_unique<Application>(options);
    services.Install(GetSystem<OutsideServices>());
}

HeadlessGame::~HeadlessGame() {
    // Ends the application first, so that errors logged while it shuts down are reported too. The
    // set below makes one failure of an error logged many times.
    application.reset();
    for (const std::string& error : std::set(errors.begin(), errors.end()))
        ADD_FAILURE() << "unexpected error in the log: " << error;
}

void HeadlessGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ThreadProcessorSeconds();
        // The game's clock moves by a fixed amount however long the frame really takes, so a slow
        // machine plays the same frames.
        application->Step(1.0 / Time::TargetFrameRate());
        lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        lastFrameProcessorSeconds = ThreadProcessorSeconds() - processorStart;
        // Called after both timings are stored: the callback can read those of its own frame, and
        // its work is not part of them.
        if (afterFrame)
            afterFrame();
    }
}

// Rounds to whole frames: at 60 a second, 0.5 s is 30 frames, and 0.001 s is none.
void HeadlessGame::Run(float seconds) {
    Step(RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate())));
}

// The condition is tested before the clock, so no frame runs if it holds already, and the last
// frame before the limit still counts. The limit is in the game's unscaled time, not in that of
// the machine.
bool HeadlessGame::RunUntil(const std::function<bool()>& condition, float timeLimit) {
    const float deadline = Time::UnscaledNow() + timeLimit;
    while (!condition()) {
        if (Time::UnscaledNow() >= deadline)
            return false;
        Step();
    }
    return true;
}

void HeadlessGame::LoadScene(std::string_view nameOrPath) {
    Scenes::Load(nameOrPath);
    Step();
}

Ref<SceneObject> HeadlessGame::Spawn(std::string_view templatePath) {
    return Instantiate(Content::Load<Template>(templatePath));
}

void HeadlessGame::Resize(int width, int height) {
    GetSystem<Window>().Resize(width, height);
}

Bitmap HeadlessGame::Capture() {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver never frees its tables, and is unloaded before a suppression could name it.
    const __lsan::ScopedDisabler driverLeaks;
    Bitmap picture = GetSystem<RenderSystem>().Capture();
    // Comes after the capture, when the libraries that drawing has brought in are loaded and can
    // be found.
    KeepLoadedLibraries();
    return picture;
#else
    return GetSystem<RenderSystem>().Capture();
#endif
}

int HeadlessGame::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(errors, Containing(text)));
}

int HeadlessGame::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, Containing(text)));
}

}
