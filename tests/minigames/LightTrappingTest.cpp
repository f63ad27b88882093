/*
 * Plays the light trapping minigame through its real scene and checks the maze, the animals'
 * flight, the places offered for lights, the hints and the ending. Typically a test opens the
 * scene with a chosen configuration, moves the animals by hand, lets 2.6 of game time pass until
 * they wait, clicks where a light should go and looks at where they end up. Mazes are made
 * repeatable by seeding the runtime's generator before the scene opens. Opening again within a
 * test loads the scene afresh, so that one case does not leak into the next.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/core/Runtime.h"
#include "engine/input/Devices.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowCaster2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/CursorTarget.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingAudio.h"
#include "minigames/lighttrapping/LTrappingFlashlightHUD.h"
#include "minigames/lighttrapping/LTrappingLightPlaces.h"
#include "minigames/lighttrapping/LTrappingLightSpot.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/LTrappingUiControll.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGenerator.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGrid.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"
#include "support/StartedGame.h"
#include "support/players/Cursor.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

const std::string templates = "Templates/Minigames/LightTrapping/";

/// The quest's configuration with some fields changed.
std::string ConfigWith(std::string_view fields) {
    // Takes bare JSON members without braces around them; the doubled braces are fmt's escapes for
    // single ones. Passing "totalLights": 0 yields a template whose LTrappingConfig names just
    // that field, on top of what QuestConfig sets.
    return fmt::format(R"({{"type": "Template", "template": "{}QuestConfig",
                           "components": {{"LTrappingConfig": {{{}}}}}}})",
                       templates, fields);
}

// Holds one started game and the helpers that reach into its loaded scene. The accessors look
// their object up anew on each call and dereference it unchecked, so they serve only after Open.
// They stay right when a test opens the scene a second time, whereas a reference kept from before
// would still mean the old scene's object.
class LightTrapping : public testing::Test {
protected:
    void Open(const std::string& config = "QuestConfig") {
        // The configuration has to be set first, since the maze is built from it once the scene
        // loads. A failed ASSERT in here leaves only this function, so a caller that must stop too
        // wraps the call in ASSERT_NO_FATAL_FAILURE.
        MinigameManager::Instance()->currentConfig = Content::Load<Template>(templates + config);
        game.LoadScene("Scenes/Minigames/LightTrapping");
        ASSERT_TRUE(game.RunUntil([] { return Manager().gameInitialized; }, 1));
        game.Step(2);
    }
    static LTrappingManager& Manager() { return *LTrappingManager::Instance(); }
    static LTrappingMazeGenerator& Maze() { return *Manager().mazeGenerator; }
    // The index stays valid for the whole game: a rescued animal keeps its entry in the list, so
    // the others do not move up.
    static LTrappingAnimalController& Animal(int index) {
        return *Manager().animalsInMiniGame.at(index)->GetComponent<LTrappingAnimalController>();
    }
    // Takes an index into mazeRooms. Tests also pass a room's id here, so the two numbers have to
    // agree.
    static Vec2 Middle(int room) { return Maze().mazeRooms.at(room)->Owner().Position2D(); }
    // Takes world coordinates, so that tests can aim relative to rooms and animals. The step after
    // the click lets the game act on it before the caller looks at the result.
    void Tap(Vec2 point) {
        game.hands.Click(Camera::Main()->WorldToScreenPoint(point));
        game.Step();
    }

    // Corridor is four rooms in a row, with ids 0 to 3, and Cell is a single room. Open finds both
    // by name, just as it finds QuestConfig.
    StartedGame game{{},
                     {.files = {{templates + "Corridor.json", ConfigWith(R"("mazeLenght": [4, 1])")},
                                {templates + "Cell.json", ConfigWith(R"("mazeLenght": [1, 1])")}}}};
};

/// Whether an animal could run straight from one point to the other.
bool IsOpen(Vec2 from, Vec2 to) {
    // Casts three parallel lines that cover a body 0.8 wide. From (0, 0) to (2, 0) the sideways
    // shift is (0, 0.4), so the lines run at heights -0.4, 0 and 0.4, and one blocked line is
    // enough to call the way closed. Areas are left out because triggers such as the exit do not
    // stop an animal.
    constexpr float halfWidth = 0.4f;
    const Vec2 aside = Rotated(Normalized(to - from), 90) * halfWidth;
    return std::ranges::all_of(std::array{-aside, Vec2(0), aside}, [&](Vec2 shift) {
        const RayFilter solids{.layers = LayerMask::Of({"Default", "Obstacles"}), .hitsAreas = false};
        return !Physics::Linecast(from + shift, to + shift, solids);
    });
}

TEST_F(LightTrapping, EveryMazeIsATreeOfOpenDoorsThatLeadsEachAnimalToTheExit) {
    std::set<std::vector<int>> layouts;
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding comes before Open, which draws the maze. Even seeds take QuestConfig and odd
        // ones SandboxConfig, a hundred mazes each.
        Runtime::Current().random = RandomGenerator(seed);
        ASSERT_NO_FATAL_FAILURE(Open(seed % 2 ? "SandboxConfig" : "QuestConfig"));
        const Ref<LTrappingMazeRoom> exit = Maze().exitRoom;
        ASSERT_EQ(exit->gridPosition.y, Maze().mazeLenght.y - 1);
        ASSERT_TRUE(IsOpen(Middle(exit->id), exit->exitTrigger->Position2D()));

        std::vector<int> parents;
        for (const Ref<LTrappingMazeRoom>& room : Maze().mazeRooms) {
            for (const Ref<LTrappingMazeRoom>& neighbour : room->adjacentsMazeRooms) {
                // A link is stored on one of its two rooms only, the one farther from the exit, so
                // both have to be asked. Comparing for equality tests both ways: a linked pair
                // must be passable, and an unlinked pair of neighbours must have a wall between
                // them.
                const bool isLinked = room->connectedTo == neighbour || neighbour->connectedTo == room;
                ASSERT_EQ(IsOpen(Middle(room->id), Middle(neighbour->id)), isLinked) << room->Owner().Name();
            }
            Ref<LTrappingMazeRoom> way = room;
            // Follows the links to their end, which must be the exit. The limit on steps keeps a
            // ring of links from looping forever here.
            for (int steps = 0; way->connectedTo && steps < Count(Maze().mazeRooms); ++steps) {
                ASSERT_TRUE(Contains(way->adjacentsMazeRooms, way->connectedTo));
                way = way->connectedTo;
            }
            ASSERT_EQ(way, exit);
            // The next room of each room, in room order and with -1 for none, identifies a layout.
            // Three rooms in a row that lead to the first give -1, 0, 1.
            parents.push_back(room->connectedTo ? room->connectedTo->id : -1);
        }
        layouts.insert(parents);

        int animalsInRooms = 0;
        for (const Ref<LTrappingMazeRoom>& room : Maze().mazeRooms) {
            for (const Ref<SceneObject>& animal : room->animalsInRoom) {
                ASSERT_NE(room, exit);
                ASSERT_FALSE(Manager().mazeGrid->tileCollider->OverlapPoint(animal->Position2D()));
                ++animalsInRooms;
            }
        }
        ASSERT_EQ(animalsInRooms, Manager().AnimalsToSave());

        // The light is stopped by shadow casters and the animals by the tile collider, so the two
        // must have the same outlines. The lists are compared as they stand, which makes their
        // order count as well.
        std::vector<std::vector<Vec2>> shadows;
        for (const Ref<ShadowCaster2D>& caster : FindComponents<ShadowCaster2D>())
            shadows.push_back(caster->shape);
        ASSERT_EQ(shadows, Manager().mazeGrid->tileCollider->Outlines());
    }
    // Each configuration can add at most 100 layouts, so passing 150 takes more than 50 different
    // ones from both.
    EXPECT_GT(layouts.size(), 150u);
}

TEST_F(LightTrapping, OnlyWallsAboveOpenFloorShowTheirFace) {
    Open("Corridor");
    const LTrappingMazeGrid& grid = *Manager().mazeGrid;
    // Looks up one column of tiles, 1.75 to the left of the first room's middle. At 1.25 there is
    // still open floor, at 1.75 the wall that faces it, and at 2.25 the rock behind that wall. The
    // tile at -1.75 lies below the floor, so it is filled but must not be the face.
    const auto tileAbove = [&](float height) {
        return grid.tilemapMaze->GetTile(grid.tilemapMaze->WorldToCell(Middle(0) + Vec2(-1.75f, height)));
    };
    EXPECT_FALSE(tileAbove(1.25f));
    EXPECT_EQ(tileAbove(1.75f), grid.wall);
    for (const float height : {2.25f, -1.75f})
        EXPECT_TRUE(tileAbove(height) && tileAbove(height) != grid.wall) << height;
}

TEST_F(LightTrapping, ALightStartlesOnlyTheNearestAnimalThatItCanSeeWithinItsReach) {
    // From the middle of a room, whose door is on the left. A second animal stands a unit to the right of the first.
    struct Case {
        const char* name;
        Vec2 light;
        Vec2 animal;
        float impulse;
    };
    // Positions are relative to the middle of room 1. The impulse falls with distance: 25 from 1.6
    // away, 10 from 3.6, and nothing from 4. The light behind the wall is only 1.8 away, well
    // within reach, so its 0 can come from the wall alone; likewise the one inside the wall, at
    // 0.9.
    const std::array cases{
        Case{"near", {-1.6f, 0}, {0, 0}, 25},
        Case{"through the door", {-3.6f, 0}, {0, 0}, 10},
        Case{"out of reach", {-4, 0}, {0, 0}, 0},
        Case{"behind the wall", {-3.3f, 1.2f}, {-1.5f, 1.2f}, 0},
        Case{"from inside the wall", {-2.4f, 1.2f}, {-1.5f, 1.2f}, 0},
        Case{"on the animal", {-0.2f, 0}, {0, 0}, 25},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Open("Corridor");
        Animal(0).Owner().SetPosition(Middle(1) + test.animal);
        Animal(1).Owner().SetPosition(Middle(1) + test.animal + Vec2(1, 0));
        Animal(2).Owner().SetPosition(Middle(3));
        Tap(Middle(1) + test.light);
        EXPECT_EQ(Animal(0).speed, test.impulse);
        // The light is to the left of the animal in each case, so a startled one has to run right,
        // away from it.
        EXPECT_EQ(Animal(0).rb2D->velocity.x > 0, test.impulse > 0);
        EXPECT_EQ(Animal(1).speed, 0);

        // Long enough for even the flight from an impulse of 25 to end, so both the body and its
        // running animation must have stopped.
        game.Run(2.6f);
        EXPECT_EQ(Animal(0).rb2D->velocity, Vec2(0));
        EXPECT_FALSE(Animal(0).animalIsMove.IsPlaying());
    }
}

TEST_F(LightTrapping, AnAnimalRunsAsFarAsItsFlightIsReckoned) {
    // Lit from behind, from near and far on either side of where its fright grows, with the corridor open ahead.
    for (const float behind : {0.4f, 1.f, 1.6f, 2.f, 3.f, 3.6f}) {
        SCOPED_TRACE(behind);
        Open("Corridor");
        LTrappingAnimalController& animal = Animal(0);
        animal.Owner().SetPosition(Middle(1) + Vec2(0.5f, 0));
        Animal(1).Owner().SetPosition(Middle(3));
        Animal(2).Owner().SetPosition(Middle(3));
        game.Run(2.6f);
        // Read after the wait and not taken from the position set above, so that any shift while
        // the animal settles is not counted as part of its flight.
        const Vec3 start = animal.Owner().Position();
        const Vec2 light = Vec2(start) - Vec2(behind, 0);
        const Camera& camera = *Camera::Main();
        const float height = camera.ScreenToWorldPoint(Vec3(0, 0, camera.nearClipPlane)).z;
        const std::optional<RayHit> hit =
            LTrappingLightSpot::SightLine(light, Vec2(start), LayerMask::Of({"Characters"}));
        ASSERT_TRUE(hit);
        // The length is reckoned before the light is tapped, from the distance that the sight line
        // measured to the animal's collider, not to its centre. The run must then match it to
        // within 0.1.
        const float reckoned =
            animal.FlightLength(LTrappingAnimalController::FlightImpulse(start, Vec3(light, height), hit->distance));
        Tap(light);
        game.Run(2.7f);
        EXPECT_NEAR(Distance(animal.Owner().Position2D(), Vec2(start)), reckoned, 0.1f);
    }
}

/// The places that a waiting animal offers to the keys, by name.
std::map<std::string, Ref<CursorTarget>> OfferedPlaces(const LTrappingAnimalController& animal) {
    // Places that share a name would fall into one entry, so counting this map is right only while
    // the names under one animal differ.
    std::map<std::string, Ref<CursorTarget>> places;
    for (const Ref<CursorTarget>& place : animal.Owner().GetComponentsInChildren<CursorTarget>())
        if (place->IsActiveAndEnabled())
            places[place->Owner().Name()] = place;
    return places;
}

/// The room whose middle is nearest.
Ref<LTrappingMazeRoom> RoomAt(Vec2 point, const LTrappingMazeGenerator& maze) {
    // A point in a doorway belongs to whichever middle is nearer, so an animal has changed rooms
    // once it is past halfway. The maze must have at least one room, because the minimum of an
    // empty range is undefined.
    return std::ranges::min(maze.mazeRooms, {}, [point](const Ref<LTrappingMazeRoom>& room) {
        return Distance(room->Owner().Position2D(), point);
    });
}

TEST_F(LightTrapping, TheGoldPlaceSendsAWaitingAnimalIntoTheNextRoomOnTheWayToTheSea) {
    // In line with a doorway or not, by a wall, in a corner, wedged against the rock: the gold place sends it on within
    // two lights, across its room first where it must be lined up with the doorway.
    const std::array starts{Vec2(0), Vec2(1.2f, 0.9f), Vec2(-1.3f, -0.8f), Vec2(0.6f, -0.5f), Vec2(-0.4f, 1.1f)};
    for (int seed = 0; seed < 3; ++seed) {
        // Read from the configuration, since the loop needs the number of rooms before the first
        // maze is open.
        const int rooms =
            Content::Load<Template>(templates + "QuestConfig")->GetComponent<LTrappingConfig>()->RoomCount();
        for (int id = 0; id < rooms; ++id) {
            for (const Vec2& start : starts) {
                SCOPED_TRACE(fmt::format("seed {}, room {} and {}, {} from its middle", seed, id, start.x, start.y));
                // The same maze each time.
                Runtime::Current().random = RandomGenerator(seed);
                ASSERT_NO_FATAL_FAILURE(Open());
                const Ref<LTrappingMazeRoom> room = Maze().mazeRooms.at(id);
                // The others wait at the far end of the maze, in the way of no light.
                LTrappingAnimalController& animal = Animal(0);
                // The room farthest from the one under test. It may be the exit room itself, which
                // is why the test also checks at the end that neither of the parked animals was
                // rescued.
                const Ref<LTrappingMazeRoom> far = std::ranges::max(Maze().mazeRooms, {}, [&](const auto& other) {
                    return Distance(other->Owner().Position2D(), Middle(room->id));
                });
                for (const int other : {1, 2})
                    Animal(other).Owner().SetPosition(Middle(far->id) + Vec2(0.6f * static_cast<float>(other), 0));
                animal.Owner().SetPosition(Middle(room->id) + start);
                game.Run(2.6f);

                int lights = 0;
                // Stops as soon as the animal is rescued or has left the room, so the second light
                // is used only when the first merely moved it across. An animal still in the room
                // after two fails the check below.
                for (; lights < 2 && !animal.saved && RoomAt(animal.Owner().Position2D(), Maze()) == room; ++lights) {
                    const std::map<std::string, Ref<CursorTarget>> places = OfferedPlaces(animal);
                    const LTrappingLightPlaces& marks = *animal.GetComponent<LTrappingLightPlaces>();
                    std::vector<Ref<CursorTarget>> gold;
                    for (const auto& [name, place] : places) {
                        SCOPED_TRACE(name);
                        // A light at the place must meet this very animal first. Obstacles are in
                        // the mask so that a wall in between counts as a hit, and Characters so
                        // that another animal in front does.
                        const std::optional<RayHit> hit = LTrappingLightSpot::SightLine(
                            place->Owner().Position2D(), animal.colliderPosition->Position2D(),
                            LayerMask::Of({"Characters", "Obstacles"}));
                        ASSERT_TRUE(hit);
                        EXPECT_EQ(hit->collider->GetComponent<LTrappingAnimalController>().Get(), &animal);
                        if (marks.LeadsOnward(*place))
                            gold.push_back(place);
                    }
                    ASSERT_EQ(gold.size(), 1u);
                    Tap(gold[0]->Owner().Position2D());
                    EXPECT_TRUE(OfferedPlaces(animal).empty()) << "none while it runs";
                    game.Run(2.6f);
                }
                // The exit room has no next room; from there the gold place leads to the exit
                // trigger, and a little more time is given for the rescue to register.
                if (room == Maze().exitRoom) {
                    game.Run(1);
                    EXPECT_TRUE(animal.saved);
                } else {
                    EXPECT_EQ(RoomAt(animal.Owner().Position2D(), Maze()), room->connectedTo);
                }
                EXPECT_FALSE(Animal(1).saved || Animal(2).saved);
            }
        }
    }
}

TEST_F(LightTrapping, ThePlainPlaceSendsAWaitingAnimalThroughTheOtherDoorway) {
    Runtime::Current().random = RandomGenerator(1);
    Open("Corridor");
    // The room beside the exit, or one of them, has a doorway on either side.
    const Ref<LTrappingMazeRoom> exit = Maze().exitRoom;
    // Asking for two neighbours skips a room at the end of the corridor. With the exit at room 1,
    // room 0 is linked to it but has one doorway, so room 2 is taken and the animal must flee to
    // room 3.
    const Ref<LTrappingMazeRoom> beside = FirstWhere(Maze().mazeRooms, [&](const auto& room) {
        return room->connectedTo == exit && room->adjacentsMazeRooms.size() == 2;
    });
    ASSERT_TRUE(beside);
    const Ref<LTrappingMazeRoom> away =
        FirstWhere(Maze().mazeRooms, [&](const auto& room) { return room->connectedTo == beside; });
    LTrappingAnimalController& animal = Animal(0);
    animal.Owner().SetPosition(Middle(beside->id));
    for (const int other : {1, 2})
        Animal(other).Owner().SetPosition(Middle(exit->id));
    game.Run(2.6f);
    const std::map<std::string, Ref<CursorTarget>> places = OfferedPlaces(animal);
    ASSERT_EQ(places.size(), 2u);
    const LTrappingLightPlaces& marks = *animal.GetComponent<LTrappingLightPlaces>();
    // With two places offered, one for each doorway, the one that does not lead onward must send
    // the animal away from the exit.
    const auto plain =
        std::ranges::find_if(places, [&](const auto& place) { return !marks.LeadsOnward(*place.second); });
    ASSERT_NE(plain, places.end());
    Tap(plain->second->Owner().Position2D());
    game.Run(2.6f);
    EXPECT_EQ(RoomAt(animal.Owner().Position2D(), Maze()), away);
}

TEST_F(LightTrapping, AnAnimalThatRunsOffFromBehindAnotherLeavesRoomForALightThere) {
    Open("Corridor");
    LTrappingAnimalController& animal = Animal(0);
    LTrappingAnimalController& inTheWay = Animal(1);
    animal.Owner().SetPosition(Middle(1));
    inTheWay.Owner().SetPosition(Middle(1) - Vec2(0.7f, 0));
    Animal(2).Owner().SetPosition(Middle(3));
    game.Run(2.6f);
    const auto placesOnTheLeft = [&] {
        // Counts only places more than 0.5 to the left, which is the side where the other animal
        // stands at 0.7.
        return std::ranges::count_if(OfferedPlaces(animal), [&](const auto& place) {
            return place.second->Owner().Position2D().x < animal.Owner().Position2D().x - 0.5f;
        });
    };
    EXPECT_EQ(placesOnTheLeft(), 0);

    // It runs off to the far end, and comes to rest there.
    inTheWay.timeToMove = 0.2f;
    inTheWay.Owner().SetPosition(Middle(3) + Vec2(0.8f, 0));
    game.Run(0.5f);
    EXPECT_EQ(placesOnTheLeft(), 1);
}

TEST_F(LightTrapping, TheGoldPlaceNeverSendsAnAnimalToWhereAnotherHidesItFromTheLightOnward) {
    // It waits in line with the doorway, but another waits just behind it, where a light for the doorway would stand:
    // a stop across the room behind which the other stands too is no way on, only a way to and fro.
    Runtime::Current().random = RandomGenerator(1);
    Open("Corridor");
    const Ref<LTrappingMazeRoom> room =
        FirstWhere(Maze().mazeRooms, [](const auto& each) { return static_cast<bool>(each->connectedTo); });
    ASSERT_TRUE(room);
    // The sign of the direction to the next room. Both offsets below are multiplied by it, so the
    // second animal stands on the side away from the doorway whichever way the maze runs.
    const float onward = Middle(room->connectedTo->id).x > Middle(room->id).x ? 1.f : -1.f;
    LTrappingAnimalController& animal = Animal(0);
    LTrappingAnimalController& behind = Animal(1);
    animal.Owner().SetPosition(Middle(room->id) + Vec2(0.06f * onward, 0));
    behind.Owner().SetPosition(Middle(room->id) + Vec2(-0.69f * onward, 0.12f));
    const Ref<LTrappingMazeRoom> far = std::ranges::max(Maze().mazeRooms, {}, [&](const auto& other) {
        return Distance(other->Owner().Position2D(), Middle(room->id));
    });
    Animal(2).Owner().SetPosition(Middle(far->id));
    game.Run(2.6f);

    std::vector<Vec2> stood;
    // Up to four lights are allowed, because a detour around the other animal may take several
    // stops. Each stop must be at least 0.3 from every earlier one, which catches an animal sent
    // back and forth before the lights run out.
    for (int lights = 0; lights < 4 && RoomAt(animal.Owner().Position2D(), Maze()) == room; ++lights) {
        const Vec2 at = animal.Owner().Position2D();
        SCOPED_TRACE(fmt::format("light {}, from {}, {}", lights, at.x, at.y));
        ASSERT_TRUE(std::ranges::none_of(stood, [&](Vec2 before) { return Distance(at, before) < 0.3f; }))
            << "back where it stood before";
        stood.push_back(at);
        const LTrappingLightPlaces& marks = *animal.GetComponent<LTrappingLightPlaces>();
        const std::map<std::string, Ref<CursorTarget>> places = OfferedPlaces(animal);
        const auto gold =
            std::ranges::find_if(places, [&](const auto& place) { return marks.LeadsOnward(*place.second); });
        ASSERT_NE(gold, places.end());
        Tap(gold->second->Owner().Position2D());
        game.Run(2.6f);
    }
    EXPECT_EQ(RoomAt(animal.Owner().Position2D(), Maze()), room->connectedTo);
}

TEST_F(LightTrapping, TheArrowsGoFromEveryPlaceToEveryOtherOfTwoAnimalsWaitingSideBySide) {
    // The device belongs to the input system and not to the scene, so this reference outlasts the
    // repeated calls of Open below.
    const VirtualMouseDevice& software = GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>();
    // So near that some of their places stand a few pixels apart.
    for (const Vec2& apart : {Vec2(0.15f, 0.05f), Vec2(-0.15f, 0.05f), Vec2(0.1f, -0.1f), Vec2(0.05f, 0.15f)}) {
        SCOPED_TRACE(fmt::format("apart by {}, {}", apart.x, apart.y));
        Open("Corridor");
        Animal(0).Owner().SetPosition(Middle(1));
        Animal(1).Owner().SetPosition(Middle(1) + apart);
        Animal(2).Owner().SetPosition(Middle(3));
        game.Run(2.6f);
        std::vector<Ref<CursorTarget>> places;
        for (const int animal : {0, 1})
            for (const Ref<CursorTarget>& place : Animal(animal).Owner().GetComponentsInChildren<CursorTarget>())
                if (place->IsActiveAndEnabled())
                    places.push_back(place);
        ASSERT_GE(places.size(), 3);
        Seat seat(game, game.hands, Device::Keyboard);
        seat.keysAlone = true;
        Cursor cursor(seat);
        // Tries every ordered pair, including a place with itself: three places give nine moves.
        // The first MoveTo sets up the start, the second is the move under test.
        for (const Ref<CursorTarget>& from : places) {
            for (const Ref<CursorTarget>& to : places) {
                const Vec2 start = from->ScreenBox()->Center();
                const Vec2 aim = to->ScreenBox()->Center();
                SCOPED_TRACE(fmt::format("from {}, {} to {}, {}", start.x, start.y, aim.x, aim.y));
                ASSERT_NO_THROW(cursor.MoveTo(start));
                ASSERT_NO_THROW(cursor.MoveTo(aim));
                // The limit is this tight because a neighbouring place may be only a few pixels
                // away, and landing on that one must not pass.
                EXPECT_LT(Distance(software.CursorPosition(), aim), 3);
            }
        }
    }
}

TEST_F(LightTrapping, TheKeysShowWhereThePlacesAreAndAPointerDoesNot) {
    Open("Corridor");
    LTrappingAnimalController& animal = Animal(0);
    animal.Owner().SetPosition(Middle(0) + Vec2(-0.6f, 0));
    Animal(1).Owner().SetPosition(Middle(3));
    Animal(2).Owner().SetPosition(Middle(3));
    game.Run(2.6f);
    // Each mark shows exactly while its place is offered and the cursor jumps, the gold one on the way onward.
    const LTrappingLightPlaces& places = *animal.GetComponent<LTrappingLightPlaces>();
    // Returns the number of marks shown, or -1 at the first mark that is missing, wrongly shown or
    // hidden, or of the wrong picture. A caller expecting more than 0 or exactly 0 therefore fails
    // on a mismatch too.
    const auto marksMatchPlaces = [&](bool jumps) {
        int shown = 0;
        for (const Ref<CursorTarget>& place : animal.Owner().GetComponentsInChildren<CursorTarget>()) {
            const Ref<SpriteRenderer> mark = place->GetComponent<SpriteRenderer>();
            if (!mark || mark->Enabled() != (jumps && place->Enabled()) ||
                (mark->Enabled() && (mark->sprite == places.onwardMark) != places.LeadsOnward(*place)))
                return -1;
            shown += mark->Enabled() ? 1 : 0;
        }
        return shown;
    };
    game.hands.Tap(Key::RightArrow);
    game.Step();
    EXPECT_GT(marksMatchPlaces(true), 0);

    game.hands.MoveMouse(Camera::Main()->WorldToScreenPoint(Middle(2)));
    game.Step();
    EXPECT_EQ(marksMatchPlaces(false), 0);

    game.hands.Tap(Key::LeftArrow);
    game.Step();
    Tap(animal.Owner().Position2D() + Vec2(-0.5f, 0));
    // Placing the light was a click, and a pointer hides the marks by itself. Going back to the
    // keys first makes sure that the running animal is the reason why none show.
    game.hands.Tap(Key::UpArrow);
    game.Step();
    EXPECT_EQ(marksMatchPlaces(true), 0) << "no marks while the animal runs";
}

TEST_F(LightTrapping, TheMazeIsDarkUntilLitAndItsWallsKeepTheLightIn) {
    Open("Corridor");
    const auto brightness = [this](Vec2 point) {
        const Bitmap picture = game.Capture();
        const Vec2i pixel(Camera::Main()->WorldToScreenPoint(point));
        // Screen heights count from the bottom and picture rows from the top, so the row is
        // flipped: in a picture 100 high, height 0 is row 99.
        return picture.At(pixel.x, picture.height - 1 - pixel.y).r;
    };
    for (const Ref<SceneObject>& animal : Manager().animalsInMiniGame)
        animal->SetPosition(Middle(3));
    // The light tapped below stands about 0.7 from the first point and 1.6 from the second, with
    // the wall between it and the second. The animals are moved away beforehand so that none is
    // drawn at either point.
    const Vec2 nearLight = Middle(1) + Vec2(-1, 1.2f);
    const Vec2 behindWall = Middle(1) + Vec2(-3.3f, 1.3f);
    EXPECT_LT(brightness(nearLight), 30);

    Tap(Middle(1) + Vec2(-1.7f, 1.3f));
    game.Run(0.3f);
    EXPECT_GT(brightness(nearLight), 120);
    EXPECT_LT(brightness(behindWall), 30);
}

TEST_F(LightTrapping, ThreeLightsBurnAtOnceAndTheFlashlightShowsIt) {
    Open();
    const LTrappingFlashlightHUD& hud = *FindComponent<LTrappingFlashlightHUD>();
    // Three lights are available, so each tap takes a third off the bar. The fourth tap, after the
    // loop, finds it empty and must not add a light.
    for (const float charge : {2 / 3.f, 1 / 3.f, 0.f}) {
        Tap(Vec2(0, 7));
        EXPECT_NEAR(hud.lightBar->FillAmount(), charge, 0.05f);
    }
    Tap(Vec2(0, 7));
    EXPECT_EQ(Manager().LightsBurning(), 3);
    EXPECT_EQ(hud.flashlight->GetSprite(), hud.flashLightOFF);

    game.Run(3);
    EXPECT_EQ(Manager().amountSpotLightsCanBeUsed, 3);
    EXPECT_EQ(hud.flashlight->GetSprite(), hud.flashLightON);
    EXPECT_EQ(hud.lightBar->FillAmount(), 1);
}

TEST_F(LightTrapping, LightsComeAndGoSilentlyWhenTheSceneHasNoSounds) {
    Open();
    LTrappingAudio& audio = *LTrappingAudio::Instance();
    // Without either sound, the first three taps go through lighting a light and the fourth
    // through being refused, so both cases run with a null sound.
    audio.useLight = audio.noPowerLights = nullptr;
    for (int tap = 0; tap < 4; ++tap)
        Tap(Vec2(0, 7));
    EXPECT_EQ(Manager().LightsBurning(), 3);
    game.Run(3);
    EXPECT_EQ(Manager().LightsBurning(), 0);
}

TEST_F(LightTrapping, HintsShowEveryRoomAtFirstAndLaterThoseWithAnimals) {
    Open();
    const MinigameHelpManager& help = *MinigameHelpManager::Instance();
    EXPECT_EQ(help.currentActions.size(), Maze().mazeRooms.size());

    // All animals share room 3, so one hint is expected however many wait there. The light in room
    // 0 clears the first hints.
    for (const Ref<SceneObject>& animal : Manager().animalsInMiniGame)
        animal->SetPosition(Middle(3));
    Tap(Middle(0));
    // Looks 1 before the help time is up, when nothing may show yet, and then 1 after it.
    game.Run(Manager().config->timeHelpSystem - 1);
    EXPECT_TRUE(help.currentActions.empty());
    game.Run(2);
    EXPECT_EQ(help.currentActions, std::vector{help.GetHelpAction("room_3")});
}

TEST_F(LightTrapping, ARoomsKeyOrButtonBadgeShowsOverItsAnimalButUnderThePlacesBesideIt) {
    // The badge stands in the middle of the room, where an animal often waits: the gold arrow of the place beside it
    // must not vanish under the badge.
    for (const bool onGamepad : {false, true}) {
        Open();
        LTrappingAnimalController& animal = Animal(0);
        animal.Owner().SetPosition(Middle(5));
        game.Run(2.6f);
        if (onGamepad)
            game.hands.Tap(game.hands.PlugInGamepad().buttonEast);
        else
            game.hands.Tap(Key::RightArrow);
        game.Step(2);

        DrawOrder order;
        RenderSystem& render = GetSystem<RenderSystem>();
        // Maps each renderer to its place in the drawing order; a higher number is drawn later and
        // so lies on top. The size is taken before the entry goes in, which numbers them from 0.
        std::unordered_map<const Renderer*, std::ptrdiff_t> drawn;
        for (const DrawOrder::Step& step : order.Sort(render.renderers, render.groups))
            drawn.emplace(step.renderer, std::ssize(drawn));
        const Ref<SceneObject> badge = Maze().mazeRooms.at(5)->actionHelp->hand;
        ASSERT_TRUE(badge) << "the first hints show every room";
        const Ref<SpriteRenderer> picture = badge->GetComponentInChildren<SpriteRenderer>();
        ASSERT_TRUE(picture);
        EXPECT_NE(picture->sprite->Path().find("Prompts/"), std::string::npos) << "not the hand, but the button";
        EXPECT_GT(drawn.at(picture.Get()), drawn.at(animal.Owner().Find("Body")->GetComponent<SpriteRenderer>().Get()));
        int places = 0;
        for (const Ref<CursorTarget>& place : animal.Owner().GetComponentsInChildren<CursorTarget>()) {
            const Ref<SpriteRenderer> mark = place->GetComponent<SpriteRenderer>();
            if (!place->Enabled() || !mark->Enabled())
                continue;
            ++places;
            EXPECT_GT(drawn.at(mark.Get()), drawn.at(picture.Get())) << place->Owner().Name();
        }
        // Without this, the loop above would pass with no mark to compare.
        EXPECT_GT(places, 0) << (onGamepad ? "gamepad" : "keys");
    }
}

TEST_F(LightTrapping, ARescuedAnimalStaysGoneAndTheLastOneEndsTheGame) {
    Open();
    const Vec2 wayOut = Maze().exitRoom->exitTrigger->Position2D();
    Animal(0).Owner().SetPosition(wayOut);
    // Waits well past the rescue, so that an animal which came back would be caught at a scale
    // other than 0.
    game.Run(4);
    EXPECT_EQ(Animal(0).Owner().LocalScale(), Vec3(0));
    EXPECT_EQ(FindComponent<LTrappingUiControll>()->totalAnimals->GetText(), "Animals Rescued: 1/3");

    Animal(1).Owner().SetPosition(wayOut);
    Animal(2).Owner().SetPosition(wayOut);
    // The end is expected between 0.5 and 1 after the last two reach the exit: not at once, but
    // soon.
    game.Run(0.5f);
    EXPECT_FALSE(Manager().minigameEnd->gameEnding);
    game.Run(0.5f);
    EXPECT_TRUE(Manager().minigameEnd->gameEnding);
}

TEST_F(LightTrapping, AMazeOfOneRoomDoesNotHang) {
    // The only room is the exit room, where larger mazes put no animal. Here all of them must go
    // there, as a search for another room would find none.
    Open("Cell");
    EXPECT_EQ(Count(Maze().exitRoom->animalsInRoom), Manager().AnimalsToSave());
}

TEST(LightTrappingContent, ConfigurationsThatCannotBeWonAreRejected) {
    // Each entry pairs a faulty field with words from the error it must raise exactly once. The
    // single room is refused here although the test above opens one, because Open loads a
    // configuration without running the validator.
    for (const auto& [fields, fault] : {std::pair{R"("mazeLenght": [1, 1])", "a room besides the exit"},
                                        {R"("animals": [])", "no animals"},
                                        {R"("totalLights": 0)", "at least one light"}}) {
        HeadlessGame game({.files = {{"Templates/Faulty.json", ConfigWith(fields)}}});
        Validator(GetSystem<ContentLibrary>()).Check({"Templates/Faulty"});
        EXPECT_EQ(game.TakeErrors(fault), 1) << fields;
    }
}

}
}
