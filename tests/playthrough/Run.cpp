/*
 * Launches the game as often as asked on one data folder, and hangs a check on each launch that
 * runs after its frames. That check updates the checksum, the slowest frames and the pictures, and
 * throws on a logged error or a long lack of progress. Frame count, checksum and reached stages
 * belong to the run, not to the launch, so they carry on through a relaunch.
 */
#include "playthrough/Run.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "playthrough/Situation.h"

#include <bit>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

std::string FirstSlotKey() {
    return Content::Load<Services::SaveLoadService>("Assets/Services/SaveLoadService")->GetSlotKey(0);
}

/// One step of FNV-1a, a word at a time.
void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x100000001b3;
}

void Mix(std::uint64_t& hash, Vec2 point) {
    // The coordinates go in bit for bit, without rounding, so even the smallest drift between two
    // runs shows.
    Mix(hash, std::bit_cast<std::uint32_t>(point.x));
    Mix(hash, std::bit_cast<std::uint32_t>(point.y));
}

}

Run::Run(const Options& options) : options(options), checksum(0xcbf29ce484222325) {
    if (!options.shotsFolder.empty())
        photographer.emplace(options.shotsFolder);
    if (!options.checksumsFile.empty()) {
        // Set before opening, so that a path that can't be opened throws at once.
        checksums.exceptions(std::ios::failbit);
        checksums.open(options.checksumsFile);
    }
}

Launch& Run::Relaunch(const std::optional<std::string>& save) {
    launch.reset();
    // The launch number goes into the seed's upper half, so each launch has its own randomness and
    // a rerun repeats it. With seed 1, the first launch gets 1, the second 4294967297 and the
    // third 8589934593.
    launch.emplace(GameSetup{.platform = PlatformFor(options.device),
                             .seed = options.seed ^ (launches++ << 32),
                             .dataFolder = options.dataFolder.empty() ? temporaryData.Path() : options.dataFolder,
                             .contentFolder = options.contentFolder},
                   options.device);
    // Only the first launch is checked, since later ones may find the run's own save. The game
    // must exist by now, because StoredSave reads through its Preferences.
    if (launches == 1 && !StoredSave().empty())
        throw std::runtime_error("the data folder holds a saved game already");
    // Written before the title scene loads, so that the title screen starts with this save in
    // place.
    if (save)
        GetSystem<Preferences>().SetString(FirstSlotKey(), *save);
    launch->game.afterFrame = [this] { AfterFrame(); };
    GetSystem<RenderSystem>().leavesOutHidden = !options.paintsHidden;
    launch->game.LoadScene("TitleScreen");
    launch->game.Run(1);
    return *launch;
}

std::string Run::StoredSave() {
    return GetSystem<Preferences>().GetString(FirstSlotKey());
}

void Run::ReportSituation() {
    if (!launch)
        return;
    const std::filesystem::path folder =
        options.shotsFolder.empty() ? std::filesystem::temp_directory_path() : options.shotsFolder;
    const std::filesystem::path picture =
        folder / fmt::format("stuck-{}-{}.png", EnumName(options.device), options.seed);
    launch->game.Screenshot(picture);
    fmt::print("{}\npicture: {}\n", Situation::Describe(), picture.string());
    launch->game.TakeErrors("");
}

void Run::AfterFrame() {
    ++frames;
    // Comes first, so a frame that logged an error is neither hashed nor photographed.
    if (!launch->game.Errors().empty())
        throw std::runtime_error("an error was logged: " + launch->game.Errors().front());
    UpdateChecksum();
    if (Situation::HasArrived() && launch->game.LastFrameSeconds() > slowest.seconds)
        slowest = {launch->game.LastFrameSeconds(), frames, Scenes::ActiveName()};
    if (Situation::HasArrived() && launch->game.LastFrameProcessorSeconds() > slowestOnProcessor.seconds)
        slowestOnProcessor = {launch->game.LastFrameProcessorSeconds(), frames, Scenes::ActiveName()};
    if (photographer)
        photographer->Watch(launch->game);
    if (Situation::HasArrived())
        wayOn.Look();
    CheckProgress();
}

void Run::UpdateChecksum() {
    for (const char letter : Scenes::ActiveName() + Situation::QuestStage())
        Mix(checksum, letter);
    if (Situation::HasArrived()) {
        const EntityManager& entities = *EntityManager::Instance();
        Mix(checksum, DataManager::Instance()->playerData.currency);
        if (entities.playerCharacter)
            Mix(checksum, entities.PlayerPosition());
        // A destroyed enemy is hashed as the origin rather than skipped, so the length of the list
        // still counts.
        for (const Ref<Character>& enemy : entities.enemies)
            Mix(checksum, enemy ? enemy->Owner().Position2D() : Vec2(0));
    }
    // The checksum builds on all earlier frames, so the first line that differs between two files
    // marks where the runs parted.
    if (checksums.is_open())
        checksums << fmt::format("{} {:016x} {} {}\n", frames, checksum, Scenes::ActiveName(), Situation::QuestStage());
}

void Run::CheckProgress() {
    constexpr std::uint64_t patienceMinutes = 10;
    // Only a stage never seen before counts as progress; going back and forth between known stages
    // doesn't reset the watchdog.
    if (stagesReached.insert(Situation::QuestStage()).second)
        NoteProgress();
    // At 60 frames a second the limit is 10 * 60 * 60 = 36000 frames. It is counted in frames, so
    // a slow machine doesn't trip it sooner.
    if (frames - lastProgressFrame > patienceMinutes * 60 * Time::TargetFrameRate())
        throw std::runtime_error(fmt::format("no quest has moved on for {} minutes of play", patienceMinutes));
}

}
