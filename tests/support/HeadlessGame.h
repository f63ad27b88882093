#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Bitmap.h"
#include "support/RecordingServices.h"
#include "support/TemporaryFolder.h"

#include <map>

namespace Brindlecove::Testing {

struct GameSetup {
    /// Files laid over the shipped content, by their path with its extension.
    std::map<std::string, std::string> files = {};
    /// Types of the test's own.
    std::function<void(Engine::TypeRegistry&)> registerTypes = {};
    Engine::Platform platform = Engine::Platform::Desktop;
    std::uint64_t seed = 1;
    /// A fresh one unless given.
    std::filesystem::path dataFolder = {};
    /// The shipped content unless given.
    std::filesystem::path contentFolder = {};
};

/// The real engine, game and content on a stepped clock. It starts without a scene.
/// An error in the log fails the test unless `TakeErrors` has claimed it. Set BRINDLECOVE_TEST_LOG to see the whole
/// log.
class HeadlessGame {
public:
    explicit HeadlessGame(const GameSetup& setup = {});
    ~HeadlessGame();

    void Step(int frames = 1);
    /// Steps through so many seconds of real time.
    void Run(float seconds);
    /// Steps until the condition holds, and says whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeLimit = 30);
    /// Loads a scene and runs its first frame.
    void LoadScene(std::string_view nameOrPath);
    /// A copy of the template at that path of the content.
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view templatePath);

    /// Sets the screen's size in pixels, which is 1280 by 720 at first. Layouts follow in the next frame.
    void Resize(int width, int height);
    /// Draws the scene as it stands.
    Engine::Bitmap Capture();
    /// The same into a PNG file.
    void Screenshot(const std::filesystem::path& path) { Capture().SavePng(path); }

    /// Claims the errors that contain the text, and counts them.
    int TakeErrors(std::string_view text);
    /// How many lines of any level have contained the text.
    int CountLogged(std::string_view text) const;
    const std::vector<std::string>& Errors() const { return errors; }
    bool QuitRequested() const { return application->QuitRequested(); }
    /// How long the last frame took in real time, without the test's own work between frames.
    double LastFrameSeconds() const { return lastFrameSeconds; }
    /// The same on the processor, for this thread alone: without waits for the disk or time given to other programs.
    double LastFrameProcessorSeconds() const { return lastFrameProcessorSeconds; }

    /// Stand-ins for the outside services, which succeed unless told otherwise.
    RecordingServices services;
    /// Called after each frame, for whoever watches a whole run.
    std::function<void()> afterFrame;

private:
    TemporaryFolder extraContent;
    TemporaryFolder data;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::unique_ptr<Engine::Application> application;
    double lastFrameSeconds = 0;
    double lastFrameProcessorSeconds = 0;
};

}
