/*
 * Rides the hoverboard minigame frame by frame and checks its speed, track, steering, hints,
 * obstacles and sounds. The fixture opens the minigame with the sandbox configuration and finds
 * the manager and the board in its scene. Lanes are numbered from 0 at the bottom to 2 at the top,
 * and positionsOnGround gives their heights. Checks that must hold throughout a ride are hooked to
 * afterFrame or repeated after each step, while the others act and then let time pass before
 * looking at the board. The last test only validates a template.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "minigames/MinigameVisit.h"
#include "minigames/hoverboard/HoverboardAudio.h"
#include "minigames/hoverboard/HoverboardGround.h"
#include "minigames/hoverboard/HoverboardManager.h"
#include "minigames/hoverboard/HoverboardObstacle.h"
#include "minigames/hoverboard/HoverboardObstacleGenerate.h"
#include "minigames/hoverboard/HoverboardPlayerController.h"
#include "support/ScreenPoints.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class HoverboardRun : public testing::Test {
protected:
    // The board can already be steered before this point. Tests that need the ride itself under
    // way call this first.
    void AwaitStart() {
        ASSERT_TRUE(game.RunUntil([this] { return manager->IsRunning(); }));
    }
    Vec2 Position() const { return board->Owner().Position2D(); }

    // Must stay first, since members are initialised in order and the two lookups below search the
    // scene that this opens.
    MinigameVisit game{"Hoverboard", "SandboxConfig"};
    Ref<HoverboardManager> manager = HoverboardManager::Instance();
    Ref<HoverboardPlayerController> board = FindComponent<HoverboardPlayerController>();
};

TEST_F(HoverboardRun, CarefulRiderDoublesTheSpeedInTenSecondsAndNeverSeesTheEndOfTheTrack) {
    // The widest window used in these tests shows the longest stretch of track, which makes a
    // missing tile easiest to catch.
    game.Resize(2520, 1080);
    AwaitStart();
    const float start = Time::Now();
    game.afterFrame = [&] {
        // The speed grows by 0.5 a second from 5: 7.5 after five seconds, 10 after ten, and no
        // more from then on.
        ASSERT_NEAR(board->speedMovement, std::min(5 + 0.5f * (Time::Now() - start), 10.f), 0.05f);
        const auto tiles = FindComponents<HoverboardGroundController>();
        // A limit on the live tiles shows that those left behind are removed while new ones are
        // laid.
        ASSERT_LE(Count(tiles), 7);
        const Rect view = Camera::Main()->View();
        // Both lower corners of the view, raised by one unit, must lie on some tile; otherwise the
        // track has ended at the left or the right edge.
        for (const Vec2& corner : {view.min, Vec2(view.max.x, view.min.y)}) {
            ASSERT_TRUE(std::ranges::any_of(tiles, [&](const auto& tile) {
                // The template keyword is needed because the type of tile is deduced inside a
                // generic lambda.
                return tile->template GetComponent<SpriteRenderer>()->Bounds().Contains(corner + Vec2(0, 1));
            }));
        }
    };
    MinigamePlayer::ForCurrentScene(game.seat)->Win();
    // The hook refers to locals of this test, so it is cleared before they go out of scope.
    game.afterFrame = {};

    EXPECT_NEAR(manager->amoutDistanceTravelled, manager->config->distanceToTravel, 0.5f);
    // On completion the rider's mark stands at the right end of the progress bar, give or take two
    // pixels.
    EXPECT_NEAR(ScreenPointOf("Progress/Rider").x, ScreenPointOf("Progress", {1, 0}).x, 2);
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying(HoverboardAudio::runTag));
}

TEST_F(HoverboardRun, HeldKeyChangesLaneOnceAndTapsBesideTheBoardSteerTowardsThem) {
    EXPECT_THAT(game.ShownHints(), ElementsAre("clickLane_0", "clickLane_2"));
    // The board starts in lane 1, as the hints for 0 and 2 show. The first tap takes it to 0 and
    // the second must leave it there.
    game.hands.Tap(Key::S);
    game.hands.Tap(Key::S);
    EXPECT_EQ(board->PositionIndex(), 0);
    EXPECT_THAT(game.ShownHints(), IsEmpty());
    // W stays down for the whole half second, with D pressed on top of it, yet the board may rise
    // only from lane 0 to 1.
    game.hands.Press(Key::W);
    game.hands.Hold(Key::D, 0.5f);
    game.hands.Release(Key::W);
    EXPECT_NEAR(Position().y, board->positionsOnGround[1], 0.01f);

    AwaitStart();
    // Each lane is next to the one before, starting from lane 1, so every click asks for a single
    // change.
    for (const int lane : {2, 1, 0}) {
        game.hands.Click(Camera::Main()->WorldToScreenPoint(Vec2(Position().x + 3, board->positionsOnGround[lane])));
        game.Run(0.4f);
        EXPECT_NEAR(Position().y, board->positionsOnGround[lane], 0.01f);
    }
    // The hints come back after a while without a lane change, now for the two lanes other than
    // lane 0.
    ASSERT_TRUE(game.RunUntil([] { return !MinigameVisit::ShownHints().empty(); }));
    EXPECT_THAT(game.ShownHints(), ElementsAre("clickLane_1", "clickLane_2"));
}

TEST_F(HoverboardRun, TheLaneHintsShowWholeOnEveryScreenAndLeaveTheClutterAheadAndTheButtonsClear) {
    const auto drawn = [](const SceneObject& object) {
        // Starts inside out, so the first picture sets the bounds. For an object that draws
        // nothing, max.x stays at the lowest float, and the test against boardBack skips it.
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Ref<SpriteRenderer>& picture : object.GetComponentsInChildren<SpriteRenderer>()) {
            if (picture->IsActiveAndEnabled() && picture->sprite)
                area = {glm::min(area.min, picture->Bounds().min), glm::max(area.max, picture->Bounds().max)};
        }
        return area;
    };
    // Turns a button's screen corners into world units on each call, so the result fits the
    // camera's current place and the window's current size.
    const auto onWorld = [](const char* button) {
        const Camera& camera = *Camera::Main();
        return Rect{camera.ScreenToWorldPoint(ScreenPointOf(button, {0, 0})),
                    camera.ScreenToWorldPoint(ScreenPointOf(button, {1, 1}))};
    };
    Gamepad& pad = game.hands.PlugInGamepad();
    const std::vector<std::pair<const char*, std::function<void()>>> devices = {
        {"mouse",
         [&] {
             game.hands.MoveMouse({300, 300});
         }},
        {"keys", [&] { game.hands.Tap(Key::P); }},
        {"gamepad", [&] { game.hands.Tap(pad.buttonEast); }},
    };
    // Counts the comparisons really made, since the loops below would also pass if no obstacle
    // ever came into view.
    int looks = 0;
    for (const auto& [width, height] : {std::pair(1440, 1080), std::pair(1920, 1080), std::pair(2520, 1080)}) {
        game.Resize(width, height);
        for (const auto& [device, use] : devices) {
            SCOPED_TRACE(fmt::format("{} by {}, {}", width, height, device));
            use();
            ASSERT_THAT(game.ShownHints(), ElementsAre("clickLane_0", "clickLane_2"))
                << "until the first change of lane";
            // Wrapped in a string because two character pointers would be compared by address.
            if (device == std::string("keys")) {
                std::map<std::string, std::string> keys;
                for (const Ref<MinigameHelpAction>& action : FindComponents<MinigameHelpAction>()) {
                    if (!action->hand)
                        continue;
                    // The names are joined, so a second picture in a hint would spoil the expected
                    // single word.
                    for (const Ref<SpriteRenderer>& picture : action->hand->GetComponentsInChildren<SpriteRenderer>())
                        keys[action->actionName] += picture->sprite->Name();
                }
                EXPECT_THAT(keys,
                            ElementsAre(testing::Pair("clickLane_0", "down"), testing::Pair("clickLane_2", "up")));
            }
            for (int frame = 0; frame < 120; ++frame) {
                game.Step();
                const Rect view = Camera::Main()->View();
                // Obstacles wholly behind the board no longer matter to the player, and a hint may
                // cover them.
                const float boardBack = board->GetComponent<Collider2D>()->Bounds().min.x;
                for (const Ref<MinigameHelpAction>& action : FindComponents<MinigameHelpAction>()) {
                    if (!action->hand)
                        continue;
                    SCOPED_TRACE(action->actionName);
                    const Rect hint = drawn(*action->hand);
                    ASSERT_TRUE(view.Contains(hint.min) && view.Contains(hint.max));
                    for (const char* button : {"LaneUp", "LaneDown"})
                        ASSERT_FALSE(hint.Overlaps(onWorld(button))) << button;
                    for (const Ref<HoverboardObstacle>& obstacle : FindComponents<HoverboardObstacle>()) {
                        const Rect clutter = drawn(obstacle->Owner());
                        if (clutter.max.x > boardBack && view.Overlaps(clutter)) {
                            ++looks;
                            ASSERT_FALSE(hint.Overlaps(clutter)) << obstacle->Owner().Name();
                        }
                    }
                }
            }
        }
    }
    // Three sizes, three devices and 120 frames with two hints make 2160 hint checks, each counted
    // once for every obstacle in view ahead.
    EXPECT_GT(looks, 1000) << "clutter came by while the hints showed";
}

TEST_F(HoverboardRun, TheLaneButtonsCarryTheirArrowKeysForAPlayerOnTheKeysAlone) {
    Gamepad& pad = game.hands.PlugInGamepad();
    // Names the picture on a button's prompt, or gives "none" when the prompt is switched off.
    const auto badge = [](const char* button) -> std::string {
        const Ref<SceneObject> prompt = FindOnScreen(button)->Find("Prompt");
        return prompt->ActiveSelf() ? prompt->GetComponent<Image>()->GetSprite()->Name() : "none";
    };
    // The keys come first and last, so the prompts must not only vanish for the gamepad and the
    // mouse but also return.
    const std::vector<std::tuple<std::function<void()>, const char*, const char*>> uses = {
        {[&] { game.hands.Tap(Key::P); }, "up", "down"},
        {[&] { game.hands.Tap(pad.buttonEast); }, "none", "none"},
        {[&] {
             game.hands.MoveMouse({300, 300});
         },
         "none", "none"},
        {[&] { game.hands.Tap(Key::P); }, "up", "down"},
    };
    for (const auto& [use, up, down] : uses) {
        use();
        EXPECT_EQ(badge("LaneUp"), up);
        EXPECT_EQ(badge("LaneDown"), down);
    }
}

TEST_F(HoverboardRun, EveryKindOfObstacleKnocksTheBoardBackOnceAndClearsTheLane) {
    // With the spawner and the generators off, the board meets only the obstacles placed below.
    FindObject("TrackSpawner")->SetActive(false);
    for (const Ref<HoverboardObstacleGenerate>& generator : FindComponents<HoverboardObstacleGenerate>())
        generator->Owner().SetActive(false);
    AwaitStart();
    for (const std::string name : {"Barrel", "Signpost", "Ball"}) {
        SCOPED_TRACE(name);
        const Vec2 spot(Position().x + 4, board->positionsOnGround[board->PositionIndex()]);
        const Ref<SceneObject> obstacle = game.Spawn("Templates/Minigames/Hoverboard/" + name);
        obstacle->SetPosition(spot);
        // The loss of canMove marks the hit, so position and lane are read at the start of the
        // knockback.
        ASSERT_TRUE(game.RunUntil([this] { return !board->canMove; }, 2));
        const float hitX = Position().x;
        const int lane = board->PositionIndex();
        EXPECT_EQ(board->speedMovement, 5);

        // For the barrel, hit in lane 1, the ignored key and the counted button lead to lane 2.
        // Had the key counted as well, the board would end in lane 1.
        game.hands.Tap(Key::S);
        game.hands.Click(ScreenPointOf("LaneUp"));
        EXPECT_EQ(board->PositionIndex(), std::min(lane + 1, 2)) << "only the buttons count meanwhile";
        game.Run(0.85f);
        EXPECT_NEAR(Position().x, hitX - 1.2f, 0.05f);
        // DeltaAngle brings the angle into the range around zero, so 295 degrees also reads as
        // -65.
        EXPECT_NEAR(DeltaAngle(0, obstacle->Angle()), name == "Signpost" ? -65 : 0, 0.1f);
        game.Run(0.6f);
        EXPECT_TRUE(board->canMove);
        EXPECT_NEAR(Position().y, board->positionsOnGround[board->PositionIndex()], 0.01f);
        // The ball is knocked far ahead and lives on, whereas the others are destroyed, after
        // which their reference tests as false.
        if (name == "Ball")
            EXPECT_GT(obstacle->Position().x, spot.x + 10);
        else
            EXPECT_FALSE(obstacle);
    }
}

TEST_F(HoverboardRun, RowsBlockOneLaneOrTwoNeighboursAtTheirOdds) {
    constexpr int tiles = 300;
    // Far more rows than a ride would show are laid out at once, so that the shares come close to
    // the odds.
    for (int tile = 0; tile < tiles; ++tile)
        game.Spawn("Templates/Minigames/Hoverboard/Track")->SetPosition(Vec2(100, 3 * tile));
    game.Step();
    std::map<std::string, double> shares;
    for (const Ref<HoverboardObstacleGenerate>& generator : FindComponents<HoverboardObstacleGenerate>()) {
        for (const Ref<SceneObject>& row : generator->segments) {
            // Each digit is the number of obstacles in a lane, from lane 0 up: "011" leaves only
            // the bottom lane free. Three rows to a tile give 900, each adding 1/900.
            shares[fmt::format("{}{}{}", row->Child(0).ChildCount(), row->Child(1).ChildCount(),
                               row->Child(2).ChildCount())] += 1.0 / (3 * tiles);
        }
    }
    const auto about = [](const char* lanes, double share) {
        return testing::Pair(lanes, testing::DoubleNear(share, 0.05));
    };
    // The five shares add up to 1, and a single row of another kind, such as "111" or "101", fails
    // the match. For 900 independent rows a share of 0.25 strays by about 0.014, well within the
    // 0.05 allowed.
    EXPECT_THAT(shares, ElementsAre(about("001", 0.125), about("010", 0.125), about("011", 0.25), about("100", 0.25),
                                    about("110", 0.25)));
}

TEST_F(HoverboardRun, LeavingEarlySilencesTheBoard) {
    AwaitStart();
    game.Step(2);
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying(HoverboardAudio::runTag));
    game.hands.Tap(Key::Escape);
    // The manager's reference turns empty when the minigame is gone, so the sound is checked after
    // the departure.
    ASSERT_TRUE(game.RunUntil([this] { return !manager; }));
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying(HoverboardAudio::runTag));
}

TEST(HoverboardConfig, IsRejectedWithAnEmptyLane) {
    // Takes everything from the quest's configuration except the middle lane, so exactly one
    // complaint is due.
    HeadlessGame game({.files = {{"Templates/Bare.json", R"({"type": "Template",
        "template": "Templates/Minigames/Hoverboard/QuestConfig",
        "components": {"HoverboardConfig": {"laneMiddleObstacles": []}}})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Templates/Bare"});
    EXPECT_EQ(game.TakeErrors("every lane needs"), 1);
}

}
}
