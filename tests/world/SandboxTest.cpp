/*
 * Plays the lawn where deployable props are set out, mostly through simulated devices, and checks
 * the scene, the inventory and the saved data afterwards. A YardGame starts in the yard with
 * chosen items; its player opens the panel, places, moves and puts away props, then closes it.
 * Free helpers look the lawn and the panel up anew at each call, so they hold across restarts and
 * scene changes but need a running game with the lawn in the active scene. Places are written as
 * cells counted from the lawn's `gridStart`, and layouts are compared as lists of text, so a
 * failure prints the full layout.
 */
#include "world/sandbox/SandboxArea.h"

#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/Lookups.h"
#include "foundation/input/VirtualMouse.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "minigames/framework/MinigameDef.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/Cursor.h"
#include "support/players/HubPlayer.h"
#include "support/players/HudPlayer.h"
#include "support/players/MenuPlayer.h"
#include "support/players/minigames/MinigamePlayer.h"
#include "ui/UIManager.h"
#include "ui/sandbox/SandboxUI.h"
#include "world/sandbox/SandboxProp.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using Lines = std::vector<std::string>;

// A game that starts in the yard with the given items owned and standing. The base class comes
// first because the seat is built from its `hands`.
struct YardGame : StartedGame {
    /// `keysAlone` leaves the mouse of the keyboard alone.
    YardGame(Device device, const std::vector<ItemInfo>& owned, const std::vector<DeployedItemInfo>& deployed = {},
             bool keysAlone = false)
        : StartedGame({"Yard", "practice",
                       [&](SerializablePlayerData& data) {
                           // Both lists are assigned, not appended to, so a test starts with
                           // exactly the items it names; by default nothing is deployed.
                           data.ownedDeployableItems = owned;
                           data.deployedItems = deployed;
                       }},
                      {.platform = PlatformFor(device)}),
          seat([&] {
              // The flag is set on a local seat before that becomes the member, so the player
              // built next from the seat finds it already in place.
              Seat chosen(*this, hands, device);
              chosen.keysAlone = keysAlone;
              return chosen;
          }()) {}

    // Declared before `player`, whose initializer uses it: members are built in the order of
    // declaration.
    Seat seat;
    HubPlayer player{seat};
};

// Finds the lawn in the active scene. The reference must not be kept across a restart or a change
// of scene, and calling this elsewhere than in the yard dereferences an empty result.
SandboxArea& Lawn() {
    return *FindComponent<SandboxArea>();
}

// Goes through the UI manager at each call, for the same reason as the lawn.
SandboxUI& Panel() {
    return *UIManager::Instance()->SandboxUI();
}

// Counts what lies in the inventory, without the props on the lawn: of two planters with one
// placed, this gives 1.
int Owned(std::string_view item) {
    const auto def = FindByName(DataManager::Instance()->deployableItems, item);
    return InventoryManager::Instance()->deployablesInventory->GetItemAmount(def);
}

/// Each prop, by where it stands in the world.
Lines Standing() {
    // The lines follow the order of the lawn's own list, where a new prop goes to the back. A prop
    // put away and placed again therefore moves behind the others.
    Lines lines;
    for (const Ref<SandboxProp>& prop : Lawn().props) {
        // With the grid starting at (10, 20), a prop at (15, 23) reads as 5,3.
        const Vec2i cell = Vec2i(prop->Owner().Position2D()) - Vec2i(Lawn().gridStart);
        lines.push_back(fmt::format("{} {},{}", prop->deployableItemDef->Name(), cell.x, cell.y));
    }
    return lines;
}

// Lists the painted cells column by column, so 0,1 comes before 1,0. `gridSize` is the index of
// the last cell and not a count, hence the inclusive bounds.
Lines Painted(const Tilemap& layer) {
    Lines lines;
    for (int x = 0; x <= Lawn().gridSize.x; ++x) {
        for (int y = 0; y <= Lawn().gridSize.y; ++y) {
            if (layer.HasTile(Vec2i(Lawn().gridStart) + Vec2i(x, y)))
                lines.push_back(fmt::format("{},{}", x, y));
        }
    }
    return lines;
}

// Turns a place counted in cells into a screen point: {5.5, 4.5} is the middle of cell 5,4. The
// answer holds for the camera as it stands at the call, so it is taken right before use.
Vec2 OnScreen(Vec2 onLawn) {
    return Camera::Main()->WorldToScreenPoint(Vec2(Lawn().gridStart) + onLawn);
}

// The tests on this fixture run three times, with keyboard, gamepad and touch.
class SandboxByDevice : public testing::TestWithParam<Device> {};

TEST_P(SandboxByDevice, PropsArePlacedDraggedOverlappedReturnedAndFoundAgain) {
    YardGame game(GetParam(), {{"Planter", 2}, {"Bench", 1}});
    HubPlayer& player = game.player;
    player.OpenLawn();

    // A new prop appears at cell 5,3. With a gamepad, placing also switches the panel to edit
    // mode, while the other devices stay in the list.
    const SandboxProp& first = player.Place("Planter");
    EXPECT_EQ(Standing(), Lines{"Planter 5,3"});
    EXPECT_EQ(Panel().IsInEditMode(), GetParam() == Device::Gamepad);
    // Clears the cell where the bench is about to appear, so that the two do not crowd each other
    // yet.
    player.Move(first, {1, 1});
    const SandboxProp& bench = player.Place("Bench");
    EXPECT_FALSE(Panel().placeButton->ActiveInHierarchy()) << "that was the last bench";

    // The bench is two cells wide, so from 0,1 it also covers 1,1, where the planter stands. Just
    // the shared cell is painted.
    player.Move(bench, {0, 1});
    EXPECT_EQ(Painted(*Lawn().overlapTiles), Lines{"1,1"});
    // Crowded, the panel stays: its exit button does nothing.
    Cursor(game.seat).Click(ScreenPointOf(Panel().ExitButton()->Owner()));
    // Gives the panel time to close, so that finding it open means that the click was refused.
    game.Run(0.5f);
    EXPECT_TRUE(Panel().IsOpen());

    // `first` is not used after this, since its prop leaves the lawn. One planter was still in the
    // inventory, so the returned one makes two.
    player.PutAway(first);
    EXPECT_EQ(Painted(*Lawn().overlapTiles), Lines{});
    EXPECT_EQ(Owned("Planter"), 2);
    player.Move(player.Place("Planter"), {11, 7});
    player.Move(bench, {8, 0});
    player.CloseLawn();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(Panel().IsInEditMode());
    player.GoTo("Workshop");

    // What is read from here on comes out of the save. The bench is listed first because its
    // planter was put away and placed anew behind it.
    game.Restart();
    EXPECT_EQ(Standing(), (Lines{"Bench 8,0", "Planter 11,7"}));
    EXPECT_EQ(Owned("Planter"), 1);
    EXPECT_EQ(Owned("Bench"), 0);
}

/// Whether the keys or a gamepad, as the player holds them, have a way out of the panel as it stands: the cancel button
/// closes the panel, or puts away a crowded prop, which the cancel button then closes.
void CancelAndOpenAgain(YardGame& game, bool isCrowded, const Lines& standingAfter) {
    // Callers pass what should stand after the first cancel. In a crowded state the panel is still
    // open then, and a second cancel must close it.
    MenuPlayer(game.seat).Cancel("Controls/Exit");
    EXPECT_EQ(Panel().IsOpen(), isCrowded);
    EXPECT_EQ(Standing(), standingAfter);
    if (isCrowded) {
        EXPECT_TRUE(Panel().CanPlace());
        MenuPlayer(game.seat).Cancel("Controls/Exit");
        EXPECT_FALSE(Panel().IsOpen());
    }
    EXPECT_FALSE(Panel().IsInEditMode());
    // Ends with the panel open again, so the caller can go on from there.
    game.player.OpenLawn();
}

TEST(Sandbox, TheKeysAndAGamepadMoveCrowdedPropsApartAndCancelFromEveryState) {
    for (const bool keys : {true, false}) {
        SCOPED_TRACE(keys ? "keys" : "gamepad");
        // Both rounds start a fresh game. In the keyboard round the last argument keeps the mouse
        // out of it, so the keys must do everything.
        YardGame game(keys ? Device::Keyboard : Device::Gamepad, {{"GameHoverboard", 1}, {"GameAlchemy", 3}}, {}, keys);
        HubPlayer& player = game.player;
        player.OpenLawn();
        EXPECT_TRUE(EventSystem::Current().Selected()) << "the list shows its focus";
        CancelAndOpenAgain(game, false, {});

        player.Place("GameHoverboard");
        EXPECT_TRUE(Panel().IsInEditMode());
        EXPECT_TRUE(UIManager::Instance()->VirtualMouse()->cursorGraphic->Owner().ActiveInHierarchy());
        // The newest prop is the last in the list.
        EXPECT_TRUE(Lawn().props.back()->Owner().Find("Reach/Ring")->ActiveInHierarchy()) << "the new one is reached";
        CancelAndOpenAgain(game, false, {"GameHoverboard 5,3"});

        // Lands on cell 5,3, where the hoverboard still stands. That is the crowded state:
        // cancelling takes back the newcomer and leaves the older prop.
        player.Place("GameAlchemy");
        EXPECT_FALSE(Panel().CanPlace());
        CancelAndOpenAgain(game, true, {"GameHoverboard 5,3"});

        // Held, the newer of two in one place is put away.
        player.Place("GameAlchemy");
        Cursor cursor(game.seat);
        // Pressed and not released, so the prop is held when cancel comes.
        cursor.Press(Camera::Main()->WorldToScreenPoint(Lawn().props.back()->Owner().Find("Reach")->Position2D()));
        game.Run(0.2f);
        // Kept as a Ref because it turns empty once the prop is destroyed, which is how the check
        // after the cancel knows that it is gone.
        const Ref<SandboxProp> held = Lawn().selectedProp;
        ASSERT_TRUE(held);
        EXPECT_EQ(held->deployableItemDef->Name(), "GameAlchemy");
        // Four painted cells are the footprint of the one held prop.
        EXPECT_EQ(Painted(*Lawn().selectorTiles).size(), 4) << "what the cursor holds shows where it stands";
        MenuPlayer(game.seat).Cancel("Controls/Exit");
        EXPECT_FALSE(held);
        EXPECT_TRUE(Panel().IsOpen());
        EXPECT_TRUE(Panel().CanPlace());
        cursor.Release();

        // Moved apart, placed again where it is free, and the panel closes.
        player.Move(player.Place("GameAlchemy"), {0, 0});
        EXPECT_TRUE(Panel().CanPlace());
        EXPECT_EQ(Painted(*Lawn().overlapTiles), Lines{});
        // The edit button switches back from moving props to the list.
        cursor.Click(ScreenPointOf(Panel().EditButton()->Owner()));
        game.Run(0.5f);
        EXPECT_FALSE(Panel().IsInEditMode());
        EXPECT_TRUE(EventSystem::Current().Selected()) << "back in the list, which shows its focus";
        player.CloseLawn();
        EXPECT_FALSE(Panel().IsOpen());
        EXPECT_EQ(Standing(), (Lines{"GameHoverboard 5,3", "GameAlchemy 0,0"}));
        // Three were owned and one stands on the lawn. The two that cancel took away must both
        // have come back for this to be 2.
        EXPECT_EQ(Owned("GameAlchemy"), 2);
    }
}

TEST_P(SandboxByDevice, APlacedGameIsPlayedFromItsPropAgainAndAgain) {
    YardGame game(GetParam(), {{"GamePuzzle", 1}});
    game.player.OpenLawn();
    game.player.Place("GamePuzzle");
    game.player.CloseLawn();
    // The second visit starts from a prop that was rebuilt when the yard loaded again, not from
    // the one just placed.
    for (int visit = 0; visit < 2; ++visit) {
        game.player.PlayAt("GamePuzzle");
        ASSERT_EQ(Scenes::ActiveName(), "PuzzleTiles");
        MinigamePlayer::ForCurrentScene(game.seat)->Leave();
        ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Yard"; }));
        // The active scene changes before the arrival is over, and the next walk to the prop needs
        // the player there.
        game.AwaitArrival();
    }
}

TEST_P(SandboxByDevice, ThePanelComesBackAfterItsHelp) {
    YardGame game(GetParam(), {});
    game.player.OpenLawn();
    game.player.Choose("Controls/Help");
    EXPECT_FALSE(Panel().IsOpen());
    // The stored text spells a line break as a backslash and an n, while the screen shows a real
    // one, so it is converted before the search.
    EXPECT_TRUE(FindOnScreen(ReplaceAll(Panel().tutorialText, "\\n", "\n")));

    HudPlayer(game.seat).DismissNotification();
    game.Run(0.5f);
    // Nothing pressed a button to open it: dismissing the help brings the panel back. The walk to
    // the workshop then shows that the player can move freely again.
    EXPECT_TRUE(Panel().IsOpen());
    game.player.CloseLawn();
    game.player.GoTo("Workshop");
}

INSTANTIATE_TEST_SUITE_P(Devices, SandboxByDevice, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

TEST(Sandbox, WhatStandsOnABlanketIsPickedFirstAndAHeldPropStaysOnTheGrid) {
    // The blanket covers three by two cells from 4,4, so the planter at 5,4 stands on it. That
    // does not count as crowding, and the panel can still be closed.
    YardGame game(Device::Keyboard, {}, {{"Picnic", 4, 4}, {"Planter", 5, 4}});
    game.player.OpenLawn();
    EXPECT_TRUE(Panel().CanPlace());
    // Both props lie under the pointer and the planter is taken. It moves four cells, from 5 to 9.
    game.hands.Drag(OnScreen({5.5, 4.5}), OnScreen({9.5, 4.5}));
    EXPECT_EQ(Standing(), (Lines{"Picnic 4,4", "Planter 9,4"}));

    // The planter has left this point, so the same press now takes the blanket, one cell right of
    // its own corner.
    game.hands.PressMouse(OnScreen({5.5, 4.5}));
    // Following the pointer would push the blanket over the edge. It stops at 9,6, the last place
    // where three by two cells still fit.
    game.hands.MoveMouse(OnScreen({11.9, 7.9}));
    EXPECT_EQ(Standing().front(), "Picnic 9,6");
    game.hands.MoveMouse(OnScreen({0.1, 0.1}));
    // This point is off the grid, so the blanket stays at 0,0, where the previous move left it,
    // and does not follow to the pointer's row.
    game.hands.MoveMouse(OnScreen({-2, 5}));
    EXPECT_EQ(Painted(*Lawn().selectorTiles), (Lines{"0,0", "0,1", "1,0", "1,1", "2,0", "2,1"}));

    // Closing the panel lets go of it where it last stood, and a closed lawn ignores the pointer.
    game.hands.Tap(Key::Escape);
    game.hands.ReleaseMouse();
    game.hands.Drag(OnScreen({9.5, 4.5}), OnScreen({7.5, 4.5}));
    EXPECT_EQ(Painted(*Lawn().selectorTiles), Lines{});
    game.player.OpenLawn();
    EXPECT_EQ(Standing(), (Lines{"Picnic 0,0", "Planter 9,4"}));
}

// Reads the grid that characters find their way by, not the lawn's own cells. The point is in lawn
// cells and may be a fraction, so different parts of one cell can be asked about.
bool PathBlockedAt(Vec2 onLawn) {
    return SceneManager::Instance()->worldGrid->NodeFromWorldPoint(Vec2(Lawn().gridStart) + onLawn)->isSolid;
}

TEST(Sandbox, PathsGoRoundSolidPropsWhereverTheyStandButCrossABlanket) {
    YardGame game(Device::Keyboard, {}, {{"Bench", 2, 2}, {"Picnic", 6, 2}});
    // The bench at 2,2 is two cells wide, so both 2.5 and 3.5 along x must be blocked.
    EXPECT_TRUE(PathBlockedAt({2.5, 2.3}));
    EXPECT_TRUE(PathBlockedAt({3.5, 2.3}));
    EXPECT_FALSE(PathBlockedAt({2.5, 3.5})) << "only the seat blocks, not the whole footprint";
    EXPECT_FALSE(PathBlockedAt({7.5, 3}));

    game.player.OpenLawn();
    // The bench is first in the save and so first in the list; moving it does not change that.
    game.player.Move(*Lawn().props.front(), {8, 5});
    game.player.CloseLawn();
    // The old place must be freed as well as the new one blocked, or paths would avoid a bench
    // that is not there.
    EXPECT_FALSE(PathBlockedAt({2.5, 2.3}));
    EXPECT_TRUE(PathBlockedAt({8.5, 5.3}));

    game.player.OpenLawn();
    game.player.PutAway(*Lawn().props.front());
    game.player.CloseLawn();
    EXPECT_FALSE(PathBlockedAt({8.5, 5.3}));
}

TEST(Sandbox, PipWalksRoundARowOfBenchesInsteadOfIntoThem) {
    const auto pipInTheYard = [](SerializablePlayerData& data) {
        // Five benches of two cells each make a wall from x 0 to 10, with the way round past its
        // end.
        data.deployedItems = {{"Bench", 0, 3}, {"Bench", 2, 3}, {"Bench", 4, 3}, {"Bench", 6, 3}, {"Bench", 8, 3}};
        data.permanentCharacterPositions.push_back({});
        GlobaCharacterPositionInfo& pip = data.permanentCharacterPositions.back();
        std::tie(pip.characterDefName, pip.regionDefName, pip.positionMarkerTag) =
            std::tuple("Pip", "Yard", "practice");
    };
    StartedGame game({"Yard", "practice", pipInTheYard});
    const auto def = Content::Load<CharacterDef>("Resources/CharacterDefs/Pip");
    const Ref<Character> pip = EntityManager::Instance()->GetCharacterByDef(def);
    const Vec2 lawn = Vec2(Lawn().gridStart);
    // Pip starts below the wall and is sent to the same x above it, so a straight walk would run
    // into a bench. The player is put off to the side.
    pip->Owner().SetPosition(Vec3(lawn + Vec2(5.5f, 1.5f), 0));
    StartedGame::Player().Owner().SetPosition(Vec3(lawn + Vec2(14, 8), 0));
    game.Run(0.5f);

    bool arrived = false;
    // Subscribed before the walk is ordered, so that the arrival cannot be missed.
    pip->onArrived.Add(pip.Get(), [&arrived](const Ref<Character>&) { arrived = true; });
    const Vec2 farSide = lawn + Vec2(5.5f, 6.5f);
    EntityManager::Instance()->MoveCharacterToRegion(def, Content::Load<RegionDef>("Assets/Regions/Yard"), farSide,
                                                     MoveToType::Nearest, false);
    ASSERT_TRUE(game.RunUntil([&arrived] { return arrived; }, 15));
    // The event alone proves little, so the distance to the goal is checked too.
    EXPECT_LT(Distance(pip->Owner().Position2D(), farSide), 0.3f) << "a walk that ends at a bench also arrives";
}

TEST(Sandbox, ASaveWithStrayPropsIsBroughtOntoTheGridAndKeepsWhatItCannotShow) {
    YardGame game(Device::Gamepad, {}, {{"Gone", 1, 1}, {"Bench", 40, -3}, {"Planter", 11, 0}});
    // The bench saved at 40,-3 is pulled in to 10,0, the last column with room for its two cells.
    // It may share 11,0 with the planter, and the entry named Gone shows no prop.
    EXPECT_EQ(Standing(), (Lines{"Bench 10,0", "Planter 11,0"}));

    game.player.OpenLawn();
    game.player.PutAway(*Lawn().props.front());
    // With the bench put away, the planter has become the first in the list.
    game.player.Move(*Lawn().props.front(), {2, 2});
    game.player.CloseLawn();

    game.Restart();
    EXPECT_EQ(Standing(), Lines{"Planter 2,2"});
    // The entry without a prop must survive changes to the others and a save, and keep its place
    // at the front.
    EXPECT_EQ(StartedGame::Data().deployedItems.front().itemDefName, "Gone");
}

TEST(Sandbox, APropStaysOnTheGridWhileTheInventoryHasNoRoomForIt) {
    // As many as the inventory takes of this item, so one more has no room.
    const int full = 24 * 9;
    YardGame game(Device::Keyboard, {{"Planter", full}}, {{"Planter", 0, 0}});
    game.player.OpenLawn();
    game.player.PutAway(*Lawn().props.front());
    EXPECT_EQ(Standing(), Lines{"Planter 0,0"});
    EXPECT_EQ(StartedGame::Data().deployedItems.size(), 1);
    EXPECT_EQ(Owned("Planter"), full);

    // Placing takes one out, which leaves room for exactly one. The old planter at 0,0 can now go
    // back, and the new one at 5,3 stays.
    game.player.Place("Planter");
    game.player.PutAway(*Lawn().props.front());
    EXPECT_EQ(Standing(), Lines{"Planter 5,3"});
    EXPECT_EQ(Owned("Planter"), full);
}

TEST(Sandbox, EachGamePropStartsItsOwnMinigameFromNearbyAndOtherPropsStartNothing) {
    YardGame game(Device::Keyboard, {});
    for (const Ref<DeployableItemDef>& item : DataManager::Instance()->deployableItems) {
        SCOPED_TRACE(item->Name());
        // Puts the prop up directly, without the panel or the inventory, which is why the game
        // starts with nothing owned.
        Lawn().CreateNewProp(item);
        SandboxProp& prop = *Lawn().props.back();
        const auto startsFrom = [&prop](float distance) {
            StartedGame::Player().Owner().SetPosition(prop.Owner().Position() - Vec3(distance, 0, 0));
            prop.TryStartInteraction();
            return SceneManager::Instance()->IsLoading();
        };
        // The reach ends just short of 1.5. The failing distance is tried first, because a success
        // starts loading another scene.
        EXPECT_FALSE(startsFrom(1.5f));
        ASSERT_EQ(startsFrom(1.49f), item->Name().starts_with("Game"));
        // A prop that starts nothing leaves the player in the yard, so there is no minigame to
        // check or leave.
        if (!SceneManager::Instance()->IsLoading())
            continue;

        game.AwaitArrival();
        EXPECT_EQ(Scenes::ActivePath(), item->minigameDef->sceneName);
        MinigamePlayer::ForCurrentScene(game.seat)->Leave();
        ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Yard"; }));
        game.AwaitArrival();
    }
}

TEST(Sandbox, TheWholeLawnShowsBesideThePanelOnAnyScreen) {
    YardGame game(Device::Keyboard, {});
    for (const Vec2i& screen : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1600, 800), Vec2i(1680, 720)}) {
        game.Resize(screen.x, screen.y);
        game.player.OpenLawn();
        // Adding one to the last cell's index gives the outer corner of the grid.
        const Vec2 farCorner = OnScreen(Vec2(Lawn().gridSize) + 1.f);
        EXPECT_GT(std::min(OnScreen({0, 0}).x, OnScreen({0, 0}).y), 0);
        EXPECT_LT(farCorner.x, ScreenPointOf(Panel().Owner(), {0, 0}).x);
        EXPECT_LT(farCorner.y, Screen::Size().y);

        game.player.CloseLawn();
        // Time for the camera to return to its ordinary size and to the player before the next
        // screen size is tried.
        game.Run(3);
        EXPECT_NEAR(Camera::Main()->orthographicSize, 5, 0.1f);
        EXPECT_TRUE(Camera::Main()->View().Contains(StartedGame::Player().Owner().Position2D()));
    }
}

TEST(Sandbox, TheCameraMakesRoomForThePanelByTheScreensWholeRatio) {
    YardGame game(Device::Keyboard, {});
    Vec2 marker;
    ASSERT_TRUE(SceneManager::Instance()->TryGetPositionByLabel("PM_SandboxCamera", marker));
    const CameraController2D& camera = *FindComponent<CameraController2D>();
    // A tall screen is framed as an ordinary one.
    const std::tuple<Vec2i, float, float> cases[] = {
        {{1920, 1080}, 11, 13.5f}, {{2400, 1080}, 5.5f, 10}, {{1080, 1920}, 11, 13.5f}};
    // In whole numbers 1920 / 1080 is 1 and 2400 / 1080 is 2, and the expected offset halves with
    // it, from 11 to 5.5.
    for (const auto& [screen, offset, scale] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        game.Resize(screen.x, screen.y);
        // Read before the camera's first step, which keeps the view inside the yard's bounds.
        Panel().OpenSandbox();
        // The targets are compared and not the camera's place, since they are set at once while
        // the camera still has to move.
        EXPECT_EQ(camera.TargetScrollPosition(), marker + Vec2(offset, 0));
        EXPECT_EQ(camera.TargetScale(), scale);
        Panel().CloseSandbox();
        game.Run(1);
    }
}

}
}
