#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "engine/Application.h"
#include "engine/MainLoop.h"
#include "engine/content/Scenes.h"
#include "engine/platform/OutsideServices.h"
#include "services/clients/CrashReportOptions.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace Brindlecove;
using namespace Brindlecove::Engine;

namespace {

constexpr int badUsageStatus = 2;

void Play(const CommandLine& commandLine) {
    ApplicationOptions options;
    options.contentFolders = {commandLine.contentFolder};
    options.dataFolder = commandLine.dataFolder;
    options.platform = commandLine.platform;
    options.seed = std::random_device()();
    options.registerTypes = RegisterGameTypes;

    CatchQuitSignals();
    Application application(options);
    GetSystem<OutsideServices>().crashReporter->Start(CrashReportRuntimeOptions::Configure);
    Scenes::Load(0);
    RunMainLoop(application);
}

}

int main(int argc, char** argv) try {
    const CommandLine commandLine = CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    switch (commandLine.action) {
    case CommandLine::Action::Play:
        Play(commandLine);
        break;
    case CommandLine::Action::ShowHelp:
        fmt::print("{}", CommandLine::Help());
        break;
    case CommandLine::Action::ShowVersion:
        fmt::print("Brindlecove {}\n", Engine::Host::Version());
        break;
    }
    return EXIT_SUCCESS;
} catch (const std::invalid_argument& mistake) {
    std::fprintf(stderr, "brindlecove: %s (see --help)\n", mistake.what());
    return badUsageStatus;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "brindlecove: %s\n", failure.what());
    return EXIT_FAILURE;
}
