/*
 * Plays a started game through simulated hands, pressing cheat chords and clicking through the
 * debug page, then compares the player, the quest, the fight and the camera with the expected
 * effect. Two plain tests run in either build and expect no effect, or no button, outside a
 * development build; the others belong to fixtures that skip them there. Page tests open the tools
 * with OpenDebugTools and change fields with Enter. Where the world has to move on they call
 * Resume, because two menu pages lie over the game.
 */
#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/EntityStats.h"
#include "combat/boss/BossBody.h"
#include "engine/render/Camera.h"
#include "foundation/debug/CheatManager.h"
#include "foundation/debug/DebugToolsPage.h"
#include "foundation/definitions/CharacterDef.h"
#include "quests/QuestGame.h"
#include "quests/nodes/presentation/DialogueEventNode.h"
#include "support/ScreenPoints.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

// The held key goes down first and comes up last, so the tap falls while it is down, and no key
// stays pressed for the next step.
void Chord(StartedGame& game, Key held, Key pressed) {
    game.hands.Press(held);
    game.hands.Tap(pressed);
    game.hands.Release(held);
}

TEST(CheatKeys, AnswerOnlyInADevelopmentBuild) {
    StartedGame game({.region = "Quay", .marker = "fight-a"});
    // The target is about 3.16 units away, far beyond the 0.5 allowed below, so a player that
    // stays put cannot pass for one that jumped.
    const Vec2 target = game.Player().Owner().Position2D() + Vec2(3, 1);
    game.hands.MoveMouse(Camera::Main()->WorldToScreenPoint(target));
    game.hands.Tap(Key::T);
    // Comparing the outcome with the build flag lets one line check both builds: the jump must
    // happen in one and must not in the other.
    EXPECT_EQ(Distance(game.Player().Owner().Position(), target) < 0.5f, Host::isDevelopmentBuild);

    EntityStats& stats = *game.Player().Stats();
    // Health is lowered first, or a full bar would look like a working heal in a build without
    // cheats.
    stats.SetHealth(10);
    Chord(game, Key::K, Key::Digit2);
    EXPECT_EQ(stats.Health() == stats.MaxHealth(), Host::isDevelopmentBuild);

    // 100 steps a second make a step of 1 / 100 = 0.01; where the cheat is absent the step stays
    // at 0.02.
    CheatManager::Instance()->physicsSteps = 100;
    Chord(game, Key::L, Key::Digit2);
    EXPECT_FLOAT_EQ(Time::FixedStep(), Host::isDevelopmentBuild ? 0.01f : 0.02f);

    game.hands.Press(Key::CapsLock);
    EXPECT_EQ(Time::Scale(), Host::isDevelopmentBuild ? 4 : 1);
    game.hands.Release(Key::CapsLock);
    EXPECT_EQ(Time::Scale(), 1);
}

// A skip in SetUp keeps the test body from running, so the tests below need no branch for the
// other build.
class DevelopmentKeys : public testing::Test {
    void SetUp() override {
        if (!Host::isDevelopmentBuild)
            GTEST_SKIP() << "this build has no cheat keys";
    }
};

TEST_F(DevelopmentKeys, HurryAQuestAlong) {
    QuestGame game(R"(
        {"name": "first", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Pip", "text": "One", "exit": "two"},
        {"name": "two", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Pip", "text": "Two", "exit": "three"},
        {"name": "three", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Pip", "text": "Three", "exit": ["a", "b"]},
        {"name": "a", "type": "Probe", "exit": "after-a"}, {"name": "b", "type": "Probe"},
        {"name": "after-a", "type": "Probe"})");
    game.Begin();
    game.Run(1);

    // One chord passes over "two" and stops at "three", the last dialogue before the quest forks.
    Chord(game, Key::K, Key::Digit5);
    game.Run(1);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("three"));
    Chord(game, Key::K, Key::Digit7);
    game.Run(1);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("a", "b"));
    // Both open nodes are finished at once: "a" leads on to "after-a", while "b" has no exit and
    // adds nothing.
    Chord(game, Key::K, Key::Digit7);
    EXPECT_THAT(game.ActiveNames(), ElementsAre("after-a"));
    EXPECT_FALSE(game.IsLocked());

    DialogueEventNode& first = game.NodeNamed<DialogueEventNode>("first");
    // Linking "three" back to "first" makes a ring; the search has to stop at the last dialogue
    // before the start instead of going round forever.
    game.NodeNamed("three").exit.connections = {first};
    EXPECT_EQ(CheatManager::GetLastDialogue(first)->Name(), "three");
    // A dialogue with choices ends the search, so the answer is "two" even though its exit still
    // leads on.
    game.NodeNamed<DialogueEventNode>("two").choices = {"Yes", "No"};
    EXPECT_EQ(CheatManager::GetLastDialogue(first)->Name(), "two");
}

TEST_F(DevelopmentKeys, JumpToTheObjectiveIfThereIsOne) {
    QuestGame game(
        R"({"name": "first", "type": "ArriveAt", "radius": 1, "regionDef": "Assets/Regions/Quay", "positionMarker": "fight-b"})",
        {.region = "Quay"});
    game.Begin();
    game.Step(2);
    Chord(game, Key::K, Key::Digit4);
    const Vec2 goal = SceneManager::Instance()->GetMarkerPositionByName("fight-b");
    EXPECT_LT(Distance(game.Player().Owner().Position(), goal), 0.1f);

    // A second on the marker completes the only node, so the next chord finds no objective: it
    // logs once and leaves the player in place.
    game.Run(1);
    Chord(game, Key::K, Key::Digit4);
    EXPECT_EQ(game.CountLogged("No valid teleport position"), 1);
    EXPECT_LT(Distance(game.Player().Owner().Position(), goal), 0.1f);
}

TEST_F(DevelopmentKeys, EndAFight) {
    StartedGame game({.region = "Hall"});
    EntityManager::Instance()->CreateEnemy(Resources::Load<CharacterDef>("CharacterDefs/Biter"), {9, 7}, true);
    Chord(game, Key::K, Key::Digit9);
    EXPECT_FALSE(EntityManager::Instance()->HasEnemiesLeft());

    Instantiate(Content::Load<Template>("Templates/Boss/Dredger"), Vec3(15, 11, 0));
    game.Run(4);
    const Ref<BossBody> boss = FindComponent<BossBody>();
    // A count rather than a flag, so that a death announced twice fails too.
    int deaths = 0;
    boss->onBossDestroyed.Add(boss.Get(), [&deaths] { ++deaths; });
    // Defense worth half of its full health shows that the cheat ends the boss in spite of armour.
    boss->Stats()->SetDefense(boss->Stats()->MaxHealth() / 2);
    Chord(game, Key::K, Key::Digit8);
    game.Run(15);
    EXPECT_EQ(deaths, 1);
}

// Expects the game to be unpaused. The wait after each input lets the new page come up before the
// next lookup on it.
void OpenDebugTools(StartedGame& game) {
    game.hands.Tap(Key::Escape);
    game.Run(0.5f);
    game.hands.Click(ScreenPointOf("Debug"));
    game.Run(0.5f);
}

// Escape closes one page at a time: the debug page first, then the pause menu under it.
void Resume(StartedGame& game) {
    for (int page = 0; page < 2; ++page) {
        game.hands.Tap(Key::Escape);
        game.Run(0.5f);
    }
}

void Enter(StartedGame& game, const std::string& field, std::string_view text) {
    game.hands.Click(ScreenPointOf("Panel/" + field));
    game.hands.Tap(Key::End);
    // Five backspaces from the end clear up to five characters; a longer value would keep its
    // beginning, and the new text would be added to it.
    for (int character = 0; character < 5; ++character)
        game.hands.Tap(Key::Backspace);
    game.hands.Type(text);
    game.hands.Tap(Key::Enter);
}

TEST(DebugToolsButton, ShowsOnlyInADevelopmentBuild) {
    StartedGame game;
    game.hands.Tap(Key::Escape);
    game.Run(0.5f);
    if (Host::isDevelopmentBuild)
        EXPECT_NO_THROW(FindOnScreen("Pause/Debug"));
    else
        EXPECT_THROW(FindOnScreen("Pause/Debug"), std::runtime_error);
}

class DebugTools : public testing::Test {
    void SetUp() override {
        if (!Host::isDevelopmentBuild)
            GTEST_SKIP() << "this build has no debug tools";
    }
};

TEST_F(DebugTools, ChangeThePlayerAndWhatIsShown) {
    StartedGame game;
    OpenDebugTools(game);
    Enter(game, "Health", "35");
    Enter(game, "Damage", "99");
    // A lone minus is no number, so the 99 entered before must stay.
    Enter(game, "Damage", "-");
    for (const char* toggle : {"Invincible", "Show nametags", "Show controls"})
        game.hands.Click(ScreenPointOf(toggle));
    Resume(game);

    EXPECT_EQ(game.Player().Stats()->Health(), 35);
    EXPECT_EQ(game.Player().Stats()->Damage(), 99);
    EXPECT_TRUE(game.Player().invulnerable);
    EXPECT_FALSE(SceneManager::Instance()->ShouldShowNametags());
    EXPECT_TRUE(CharacterInputManager::Instance()->IsInputHidden());

    OpenDebugTools(game);
    game.hands.Click(ScreenPointOf("Show controls"));
    EXPECT_FALSE(CharacterInputManager::Instance()->IsInputHidden());
}

TEST_F(DebugTools, LeaveAPhoneItsControls) {
    StartedGame game({}, {.platform = Platform::Android});
    OpenDebugTools(game);
    game.hands.Touch(ScreenPointOf("Show controls"));
    EXPECT_FALSE(CharacterInputManager::Instance()->IsInputHidden());
}

TEST_F(DebugTools, FreeTheCameraAndGiveItBack) {
    StartedGame game({.region = "Quay", .marker = "fight-a"});
    const Vec2 player = game.Player().Owner().Position2D();
    // Measured from a copy of the player's first position, which does not follow later movement; a
    // negative lead means that the camera is to the left.
    const auto cameraLead = [&player] { return Camera::Main()->Owner().Position().x - player.x; };

    OpenDebugTools(game);
    Enter(game, "SpeedX", "2.5");
    // A lone point is no number, so the vertical speed stays at 10.
    Enter(game, "SpeedY", ".");
    EXPECT_EQ(CharacterInputManager::Instance()->cam->ManualCamSpeed(), Vec2(2.5f, 10));
    game.hands.Click(ScreenPointOf("Enter Camera Mode"));
    Resume(game);
    // Two seconds at 2.5 units a second take the camera 5 units to the left, while the player must
    // stay where it was.
    game.hands.Hold(Key::A, 2);
    game.Run(3);
    EXPECT_NEAR(cameraLead(), -5, 0.3f);
    EXPECT_EQ(game.Player().Owner().Position2D(), player);

    OpenDebugTools(game);
    game.hands.Click(ScreenPointOf("Exit Camera Mode"));
    Resume(game);
    game.Run(3);
    EXPECT_NEAR(cameraLead(), 0, 0.3f);
    game.hands.Hold(Key::D, 0.3f);
    EXPECT_GT(game.Player().Owner().Position().x, player.x + 1);
}

}
}
