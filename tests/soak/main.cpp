// brindlecove-soak: changes regions and returns to the title again and again without a window, and prints the memory
// that the process holds along the way, with what the changes cost in time. Memory that climbs with each round is a
// leak. It is a tool to run by hand, not a test: its figures depend on the machine.

#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/managers/ManagerInitializer.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"

#include <chrono>
#include <ctime>
#include <fstream>

using namespace Brindlecove;
using namespace Brindlecove::Engine;
using namespace Brindlecove::Testing;

namespace {

constexpr const char* usage = R"(usage: brindlecove-soak [REGION-CHANGES [RETURNS-TO-TITLE]]   (defaults: 100 and 20)
       brindlecove-soak --save REGION DATA-DIR
Prints the resident memory after every tenth region change and every fifth return to the title, and what a region
change and a start-up take: in frames of play, and in real time with each frame taking at least 1/60 s.
With --save it leaves a game saved in the region in the data folder instead, for measuring the real game there.
)";

// In the order of visiting. The run begins in the Workshop, the last entry, and change 1 goes to
// entry 1, the Quay; change 7 returns to the Workshop and change 8 wraps round to the Yard. So no
// change leads to the region the game is already in, as long as no name stands twice in a row
// here.
const std::vector<std::string> regions = {"Yard", "Quay", "Market", "Dunes", "Wreck", "Grotto", "Hall", "Workshop"};

// The status file gives the figure in kB after the label. `substr(6)` cuts off the label, and
// `std::stod` skips the blanks before the number and stops at the unit: 204800 kB becomes 200 MiB.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    // Without that file or that line the figure is 0 and the run goes on.
    return 0;
}

/// The frames of one stretch of play, as a real clock at 60 frames a second would see them.
struct Stretch {
    int frames = 0;
    double realSeconds = 0;
    /// What frames slower than 1/60 s add to the stretch.
    double lateSeconds = 0;
    double slowestFrame = 0;

    // A fast frame is stretched to the length a 60 Hz clock would give it, and a slow one counts
    // in full. A frame of 10 ms adds 16.7 ms of real time and nothing late; one of 50 ms adds 50
    // ms, of which 33.3 ms are late.
    void Add(double frameSeconds) {
        ++frames;
        realSeconds += std::max(frameSeconds, 1.0 / 60);
        lateSeconds += std::max(frameSeconds - 1.0 / 60, 0.0);
        slowestFrame = std::max(slowestFrame, frameSeconds);
    }
};

// Holds one stretch for each repetition of the same thing.
struct Summary {
    std::vector<Stretch> stretches;

    void Print(std::string_view what) const {
        // With 0 repetitions asked for there is nothing to index below.
        if (stretches.empty())
            return;
        std::vector<double> real;
        std::vector<double> late;
        double slowest = 0;
        for (const Stretch& stretch : stretches) {
            real.push_back(stretch.realSeconds);
            late.push_back(stretch.lateSeconds);
            slowest = std::max(slowest, stretch.slowestFrame);
        }
        // The two lists are sorted apart, so the median of the late seconds may come from another
        // stretch than the median of the real time.
        std::ranges::sort(real);
        std::ranges::sort(late);
        fmt::print("{}: {} times, median {:.3f} s of real time in {} frames, {:.3f} s of it from slow frames "
                   "(longest {:.3f} s, {:.3f} s); slowest frame {:.1f} ms\n",
                   what, real.size(), real[real.size() / 2], stretches[stretches.size() / 2].frames,
                   late[late.size() / 2], real.back(), late.back(), slowest * 1000);
    }
};

// Text that is no number makes `std::stoi` throw, which ends the program through the handler of
// `main`. Zero or a negative number skips the loop it is meant for.
int NumberOr(int argc, char** argv, int index, int fallback) {
    return argc > index ? std::stoi(argv[index]) : fallback;
}

}

int main(int argc, char** argv) try {
    if (argc > 1 && std::string_view(argv[1]) == "--help") {
        fmt::print("{}", usage);
        return 0;
    }
    // With another number of arguments, `--save` falls through to `NumberOr`, which throws on it.
    if (argc == 4 && std::string_view(argv[1]) == "--save") {
        const StartedGame game({.region = argv[2]}, {.dataFolder = argv[3]});
        return game.Errors().empty() ? 0 : 1;
    }
    const int regionChanges = NumberOr(argc, argv, 1, 100);
    const int returns = NumberOr(argc, argv, 2, 20);

    // Where the next frame is added, or null while nothing is measured. It is declared before the
    // game because the game's callback refers to it.
    Stretch* watched = nullptr;
    StartedGame game({.region = "Workshop"});
    game.afterFrame = [&] {
        if (watched)
            watched->Add(game.LastFrameSeconds());
    };
    fmt::print("in play at the start: {:.1f} MiB\n", ResidentMiB());

    Summary changes;
    for (int change = 1; change <= regionChanges; ++change) {
        const std::string& region = regions[change % regions.size()];
        // The pointer is good only until the next `emplace_back`, which may move the stretches, so
        // it is taken anew for each change. It is set before the change is asked for, so that the
        // first frame counts too.
        watched = &changes.stretches.emplace_back();
        SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/" + region), "default");
        game.AwaitArrival();
        watched = nullptr;
        if (change % 10 == 0)
            fmt::print("after {} region changes: {:.1f} MiB\n", change, ResidentMiB());
    }

    Summary teardowns;
    Summary startups;
    Summary arrivals;
    for (int visit = 1; visit <= returns; ++visit) {
        // Looked up before the title loads: the wait below ends once this reference tests false,
        // and one found later could miss the managers that are to go.
        const Ref<ManagerInitializer> initializer = FindComponent<ManagerInitializer>();
        watched = &teardowns.stretches.emplace_back();
        game.LoadScene("TitleScreen");
        if (!game.RunUntil([&initializer] { return !initializer; }))
            throw std::runtime_error("the managers were not torn down");

        // Moving the pointer on ends one stretch and begins the next, with no frame lost between
        // them.
        watched = &startups.stretches.emplace_back();
        // The log keeps the lines of earlier start-ups, so only a rise in the count tells that
        // this one is done. It is read before the scene loads, as `LoadScene` already runs a
        // frame.
        const int readyBefore = game.CountLogged("All managers ready.");
        game.LoadScene("Startup");
        if (!game.RunUntil([&] { return game.CountLogged("All managers ready.") > readyBefore; }))
            throw std::runtime_error("the managers never were ready");

        watched = &arrivals.stretches.emplace_back();
        game.AwaitArrival();
        watched = nullptr;
        if (visit % 5 == 0)
            fmt::print("after {} returns to the title: {:.1f} MiB\n", visit, ResidentMiB());
    }

    // What the frames that save the game spend: most of it waits for the disk, so it is timed on the clock and on
    // the game's own thread apart.
    std::vector<double> wall;
    std::vector<double> own;
    for (int save = 0; save < 20; ++save) {
        // Even rounds save Robyn and odd ones Robin, so the name differs from that of the save
        // before.
        StartedGame::Data().playerName = save % 2 ? "Robin" : "Robyn";
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t ownStart = std::clock();
        if (!DataManager::Instance()->SavePlayerData())
            throw std::runtime_error("the game could not be saved");
        own.push_back(static_cast<double>(std::clock() - ownStart) / CLOCKS_PER_SEC);
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Sorted, the middle entry is the median and the last one the longest. Of 20 values the middle
    // is index 10, the upper of the two in the centre.
    std::ranges::sort(wall);
    std::ranges::sort(own);
    fmt::print("saving the game: median {:.2f} ms, longest {:.2f} ms; of the processor, median {:.2f} ms\n",
               wall[wall.size() / 2] * 1000, wall.back() * 1000, own[own.size() / 2] * 1000);

    changes.Print("region change");
    teardowns.Print("title and tear-down");
    startups.Print("start-up until all managers are ready");
    arrivals.Print("from there into the region");
    for (const std::string& error : game.Errors())
        fmt::print("error in the log: {}\n", error);
    return game.Errors().empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brindlecove-soak: {}\n", failure.what());
    return 1;
}
