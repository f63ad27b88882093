#pragma once

#include "playthrough/CampaignPlayer.h"
#include "playthrough/Options.h"
#include "playthrough/Photographer.h"
#include "playthrough/WayOnWatch.h"
#include "support/players/MenuPlayer.h"

#include <fstream>

namespace Brindlecove::Testing {

/// One launch of the game, with a player seated at it.
struct Launch {
    Launch(const GameSetup& setup, Device device) : game(setup), seat(game, hands, device) {}

    HeadlessGame game;
    Hands hands{game};
    Seat seat;
    MenuPlayer menus{seat};
    CampaignPlayer player{seat};
};

/// Watches every frame of any number of launches on one data folder. It keeps the checksum, takes the pictures, and
/// throws out of whichever step has logged an error or has gone too long without progress.
class Run {
public:
    explicit Run(const Options& options);

    /// Quits the game if it runs, and starts it at the title screen. A given save takes the first slot's place.
    Launch& Relaunch(const std::optional<std::string>& save = {});
    Launch& Current() { return *launch; }
    /// The first slot's text.
    static std::string StoredSave();

    /// Tells the watchdog that the run is getting on, though no quest is.
    void NoteProgress() { lastProgressFrame = frames; }
    /// Prints where the game stands, and leaves a picture of it.
    void ReportSituation();

    /// The frame of play, outside of scene changes, that took the longest: in real time, or on the game's thread, which
    /// leaves out waits for the disk and time given to other programs.
    struct SlowestFrame {
        double seconds = 0;
        std::uint64_t frame = 0;
        std::string scene;
    };

    const Options options;
    SlowestFrame slowest;
    SlowestFrame slowestOnProcessor;
    std::uint64_t frames = 0;
    std::uint64_t checksum = 0;
    /// Whether the way on was shown in words and by an arrow together, on every frame.
    WayOnWatch wayOn;

private:
    void AfterFrame();
    void UpdateChecksum();
    void CheckProgress();

    TemporaryFolder temporaryData;
    std::optional<Photographer> photographer;
    std::ofstream checksums;
    std::set<std::string> stagesReached;
    std::uint64_t lastProgressFrame = 0;
    std::uint64_t launches = 0;
    std::optional<Launch> launch;
};

}
