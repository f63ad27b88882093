// brindlecove-playthrough: plays the whole game without a window. See --help.

#include "playthrough/Modes.h"
#include "playthrough/Run.h"
#include "playthrough/Situation.h"

#include <chrono>

using namespace Brindlecove::Testing;

namespace {

/// One save to a line.
std::filesystem::path SavesFile(const Options& options) {
    return options.savesFolder / "campaign.jsonl";
}

std::vector<std::string> ReadSaves(const Options& options) {
    std::vector<std::string> saves;
    // A file that cannot be opened yields no lines, so the caller gets an empty list and not an
    // error.
    std::ifstream file(SavesFile(options));
    for (std::string line; std::getline(file, line);)
        saves.push_back(line);
    return saves;
}

void WriteSaves(const Options& options, const std::vector<std::string>& saves) {
    // The stream does not create folders, so they have to exist before it opens.
    std::filesystem::create_directories(options.savesFolder);
    std::ofstream file(SavesFile(options));
    // Turned on after the opening, this also throws at once if the opening failed, because the
    // fail bit is already set by then.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    for (const std::string& save : saves)
        file << save << '\n';
}

void Play(Run& run) {
    const Options& options = run.options;
    if (options.resumeEverywhere)
        return ResumeEverywhere(run);

    const bool isMonkey = options.monkeyFrames > 0;
    const bool keepsSaves = !options.savesFolder.empty();
    // Kept saves are read only for a monkey run. A plain run plays the campaign anew and
    // overwrites them; a monkey run that finds none plays the campaign first to get some.
    std::vector<std::string> saves = isMonkey && keepsSaves ? ReadSaves(options) : std::vector<std::string>();
    if (saves.empty()) {
        saves = PlayCampaign(run);
        if (keepsSaves)
            WriteSaves(options, saves);
    }
    if (isMonkey)
        Monkey(run, saves);
}

}

int main(int argc, char** argv) try {
    const Options options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.showHelp) {
        fmt::print("{}", Options::help);
        return 0;
    }

    // Taken before the run is built, so the time printed at the end includes the start-up.
    const auto start = std::chrono::steady_clock::now();
    Run run(options);
    bool passed = true;
    // A failure during play is caught here so that the figures below are still printed, and the
    // exit code is 1. What is thrown outside this block, such as by parsing the options or
    // building the run, ends in the outer handler with 2.
    try {
        Play(run);
    } catch (const std::exception& failure) {
        passed = false;
        fmt::print("{}\n", failure.what());
        run.ReportSituation();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("slowest frame of play: {:.2f} ms, frame {} in {}\n", run.slowest.seconds * 1000, run.slowest.frame,
               run.slowest.scene);
    fmt::print("slowest frame of play on the processor: {:.2f} ms, frame {} in {}\n",
               run.slowestOnProcessor.seconds * 1000, run.slowestOnProcessor.frame, run.slowestOnProcessor.scene);
    fmt::print("{}: {} quests, {} frames, {:.1f} s, checksum {:016x}\n", passed ? "passed" : "FAILED",
               Situation::QuestsCompleted(), run.frames, elapsed.count(), run.checksum);
    return passed ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brindlecove-playthrough: {}\n", failure.what());
    return 2;
}
