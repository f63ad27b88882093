/*
 * Runs the program from its arguments to an exit status. Play settles the starting save before it
 * builds the Application, and stores it before the first scene loads. Failures in either reach the
 * handlers of main, which print one line to stderr.
 */
#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "app/StartingSave.h"
#include "engine/Application.h"
#include "engine/MainLoop.h"
#include "engine/content/Content.h"
#include "engine/content/Scenes.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/Preferences.h"
#include "foundation/saves/SaveLoadService.h"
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
    // A fresh seed for each run, so two runs need not play out alike.
    options.seed = std::random_device()();
    options.registerTypes = RegisterGameTypes;

    // Read before the window opens, so that a mistake in the file or the quest's name is told at once.
    const std::string save = commandLine.savesFile.empty()
                                 ? std::string()
                                 : PickStartingSave(ReadSaves(commandLine.savesFile.string()), commandLine.quest);
    CatchQuitSignals();
    Application application(options);
    // Needs the Application, whose content and preferences it uses. The save replaces what the
    // first slot's key held in this data folder.
    if (!save.empty()) {
        const auto slots = Content::Load<Services::SaveLoadService>("Assets/Services/SaveLoadService");
        GetSystem<Preferences>().SetString(slots->GetSlotKey(0), save);
    }
    GetSystem<OutsideServices>().crashReporter->Start(CrashReportRuntimeOptions::Configure);
    // Comes after the slot is written, so whatever the scene reads from it is the picked save.
    Scenes::Load(0);
    RunMainLoop(application);
}

}

int main(int argc, char** argv) try {
    // Skips the program's name. The vector is gone after this line, but the result keeps paths and
    // strings of its own.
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
    // Stands before the general handler because invalid_argument is a std::exception too, and the
    // first match wins. A bad saves file or quest name ends here as well.
    std::fprintf(stderr, "brindlecove: %s (see --help)\n", mistake.what());
    return badUsageStatus;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "brindlecove: %s\n", failure.what());
    return EXIT_FAILURE;
}
