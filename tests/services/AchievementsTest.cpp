/*
 * Runs the achievement manager inside a headless game built from in-memory assets and checks which
 * calls reach the achievement service and what text lands in preferences. Counter changes go
 * through the variable assets to the manager, which re-evaluates the definitions using that
 * counter, reports them and saves the counters as JSON. The tests therefore compare two outputs:
 * the recorded service calls, which are drained on each read, and the stored string. Stored text
 * and service behaviour have to be set up before the manager is spawned, since it reads both while
 * initializing.
 */
#include "engine/platform/Preferences.h"
#include "foundation/data/DataManager.h"
#include "services/achievements/AchievementDef.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementVariable.h"
#include "services/achievements/SteamAchievements.h"
#include "support/HeadlessGame.h"

#include <gmock/gmock.h>

#include <limits>

namespace Brindlecove::Testing {
namespace {

using namespace Achievements;
using namespace Engine;
using testing::ElementsAre;

const std::string storeKey = "achievementVariables";

// The conditions name no comparator, and the expectations below rely on them meaning "at least the
// target". Stray is used by neither definition, so it covers a counter the manager does not know
// from the start.
const std::map<std::string, std::string> files = {
    {"Test/Coins.json", R"({"type": "AchievementVariable", "variableID": "coins"})"},
    {"Test/Lives.json", R"({"type": "AchievementVariable", "variableID": "lives", "initialValue": 3})"},
    {"Test/Stray.json", R"({"type": "AchievementVariable", "variableID": "stray", "initialValue": 9})"},
    {"Test/Rich.json", R"({"type": "AchievementDef", "_id": "RICH", "_androidID": "rich", "_displayName": "Rich",
        "_conditions": [{"variable": "Test/Coins", "targetValue": 100}, {"variable": "Test/Coins", "targetValue": 400}]})"},
    {"Test/Careful.json", R"({"type": "AchievementDef", "_id": "CAREFUL", "_androidID": "careful",
        "_conditions": [{"variable": "Test/Coins", "targetValue": 8},
                        {"variable": "Test/Lives", "targetValue": 3, "contributesToProgress": false}]})"},
    {"Test/Manager.json", R"({"type": "Template", "components": {"AchievementManager": {
        "_achievementDefs": ["Test/Rich", "Test/Careful"], "_saveService": "Assets/Services/SaveLoadService"}}})"},
};

class AchievementsTest : public testing::Test {
protected:
    // Can be called again after Quit to imitate a second session on the same preferences. Draining
    // the calls here keeps sign-in traffic out of the lists the tests compare later.
    void Start() {
        game.Spawn("Test/Manager");
        ASSERT_TRUE(game.RunUntil([] { return AchievementManager::Instance()->IsInitialized(); }));
        signInCalls = game.services.TakeCalls();
    }

    void Quit() {
        AchievementManager::Instance()->DestroyThyself();
        game.Step();
    }

    // Must stay the first member: the initializers below look up a system and load assets from the
    // running game, and members are built in declaration order and destroyed in reverse.
    HeadlessGame game{{.files = files}};
    Preferences& store = GetSystem<Preferences>();
    Ref<AchievementVariable> coins = Content::Load<AchievementVariable>("Test/Coins");
    Ref<AchievementVariable> lives = Content::Load<AchievementVariable>("Test/Lives");
    std::vector<std::string> signInCalls;
};

TEST(AchievementCondition, ComparesBelowAtAndAboveItsTarget) {
    using enum ComparisonTypes;
    // Each row holds the expected results for the values 4, 5 and 6 against a target of 5.
    const std::pair<ComparisonTypes, std::array<bool, 3>> cases[] = {
        {Equal, {false, true, false}},
        {GreaterThan, {false, false, true}},
        {GreaterThanOrEqual, {false, true, true}},
        {LessThan, {true, false, false}},
        {LessThanOrEqual, {true, true, false}},
    };
    for (const auto& [comparator, expected] : cases) {
        const AchievementCondition condition{.comparator = comparator, .targetValue = 5};
        EXPECT_EQ((std::array{condition.Evaluate(4), condition.Evaluate(5), condition.Evaluate(6)}), expected)
            << EnumName(comparator);
    }
}

TEST_F(AchievementsTest, AChangeReportsEachAchievementThatUsesTheCounter) {
    // With no counter values supplied, there is no progress to report.
    EXPECT_TRUE(Content::Load<AchievementDef>("Test/Rich")->Check({}).shouldNotReportProgress);
    Start();
    EXPECT_THAT(signInCalls, ElementsAre("SetDebugLogging false", "Activate", "Authenticate"));

    // 398 of 400 is 99.5 percent and is reported as 99, so rounding up can't show an unfinished
    // achievement as full.
    coins->IncrementValue(398);
    EXPECT_THAT(game.services.TakeCalls(), ElementsAre("SetStepsAtLeast rich 99", "ReportProgress careful 100"));
    // Writing the value already held causes no report, so the single call expected below comes
    // from lives alone.
    coins->SetValue(398);
    // True counts as 1, below the target of 3. That condition is excluded from progress, so
    // Careful stands at 100 percent yet is sent as steps, not as completed. Reset restores the
    // initial 3 and completes it.
    lives->SetValue(true);
    EXPECT_THAT(game.services.TakeCalls(), ElementsAre("SetStepsAtLeast careful 100"));
    lives->Reset();
    EXPECT_THAT(game.services.TakeCalls(), ElementsAre("ReportProgress careful 100"));
    // 398 plus the largest int doesn't fit in an int. Both achievements must still come out
    // complete, which a sum wrapped to a negative number would prevent.
    coins->IncrementValue(std::numeric_limits<int>::max());
    EXPECT_THAT(game.services.TakeCalls(), ElementsAre("ReportProgress rich 100", "ReportProgress careful 100"));
}

TEST_F(AchievementsTest, CountersAreStoredInTheOrderFirstTrackedAndOutliveTheManager) {
    // For a duplicated id the later entry wins, giving 2. Lives keeps its place ahead of coins
    // because it was read from the store first.
    store.SetString(storeKey, R"({"variables": [{"id": "lives", "value": 1}, {"id": "lives", "value": 2}]})");
    Start();
    // Stray starts from 0 here, not from its initial value of 9, and isn't written until the next
    // coins change saves the whole list.
    Content::Load<AchievementVariable>("Test/Stray")->IncrementValue(1);
    EXPECT_EQ(store.GetString(storeKey), R"({"variables":[{"id":"lives","value":2},{"id":"coins","value":0}]})");
    coins->IncrementValue(7);
    const std::string stored =
        R"({"variables":[{"id":"lives","value":2},{"id":"coins","value":7},{"id":"stray","value":1}]})";
    EXPECT_EQ(store.GetString(storeKey), stored);

    Quit();
    // Without a manager the increment is dropped, so the next session reads 7 and not 107.
    coins->IncrementValue(100);
    int value = -1;
    EXPECT_FALSE(coins->TryGetValue(value));
    Start();
    EXPECT_TRUE(coins->TryGetValue(value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(store.GetString(storeKey), stored);
}

TEST_F(AchievementsTest, AnUnreadableTextIsKeptAndTheCountersStartAfresh) {
    store.SetString(storeKey, R"({"variables": 5})");
    Start();
    EXPECT_EQ(game.TakeErrors("invalid Achievement data in player prefs: "), 1);
    // The rejected text is copied to a second key before fresh counters overwrite the first. Coins
    // now precedes lives, following the order in which the definitions mention them.
    EXPECT_EQ(store.GetString(storeKey + ".unreadable"), R"({"variables": 5})");
    EXPECT_EQ(store.GetString(storeKey), R"({"variables":[{"id":"coins","value":0},{"id":"lives","value":3}]})");
}

TEST_F(AchievementsTest, AManualSignInServesAndRefusedReportsAreLoggedOnce) {
    game.services->authenticates = false;
    game.services->acceptsReports = false;
    Start();
    EXPECT_EQ(game.TakeErrors("Nobody is signed in"), 1);

    coins->IncrementValue(1);
    coins->IncrementValue(1);
    // Two changes times two achievements: a refused report doesn't stop later ones from being
    // sent, only the repeated error is suppressed.
    EXPECT_EQ(game.services.TakeCalls().size(), 4u);
    EXPECT_EQ(game.TakeErrors("Google Play: progress steps for Rich failed"), 1);
    EXPECT_EQ(game.CountLogged("suppressing"), 1);
}

TEST_F(AchievementsTest, TheShippedGameCannotSignInButStillCounts) {
    // Swaps the recording service for the one a default-constructed OutsideServices holds.
    // Initialization must still finish, or Start would fail.
    GetSystem<OutsideServices>().gameService = std::move(OutsideServices().gameService);
    Start();
    EXPECT_EQ(game.TakeErrors("no game service"), 1);
    EXPECT_EQ(game.TakeErrors("manual sign in failed"), 1);

    coins->IncrementValue(4);
    EXPECT_THAT(store.GetString(storeKey), testing::HasSubstr(R"("coins","value":4)"));
}

TEST_F(AchievementsTest, TheDesktopStoreUnlocksOnceAndStoresWithEachSavedGame) {
    class EmptyDataManager : public DataManager {
        // Loads nothing, as the test needs only the saved-game event.
        Routine Initialize() override { co_return; }
    };
    const auto data = CreateObject("Data")->AddComponent<EmptyDataManager>();
    Start();
    const auto manager = AchievementManager::Instance();
    manager->SetAchievementService(std::make_unique<SteamAchievements>());
    manager->StartRoutine(manager->AchievementService()->Initialize());

    coins->SetValue(8);
    EXPECT_THAT(game.services.TakeCalls(),
                ElementsAre("SetStatistic coins 8", "SetStatistic coins 8", "Unlock CAREFUL", "SetStatistic coins 8",
                            "SetStatistic lives 3", "StoreStatistics"));
    lives->SetValue(4);
    // Only Careful uses lives. It is already unlocked, so the statistics are sent without another
    // unlock or store.
    EXPECT_THAT(game.services.TakeCalls(), ElementsAre("SetStatistic coins 8", "SetStatistic lives 4"));

    data->GameSavedEvent.Raise();
    // Once disabled, the manager reacts to neither the second save nor the lives change, leaving
    // one store call from the first save.
    manager->SetEnabled(false);
    data->GameSavedEvent.Raise();
    lives->SetValue(5);
    EXPECT_THAT(game.services.TakeCalls(), ElementsAre("StoreStatistics"));
}

}
}
