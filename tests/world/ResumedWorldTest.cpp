#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "support/StartedGame.h"
#include "support/players/QuestPlayer.h"
#include "world/props/Door.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

using Cell = Brindlecove::Node;

/// Sends the prop towards the place as the gravity gun does, and lets it come to rest.
void Push(StartedGame& game, PushableProp& prop, Vec2 towards) {
    constexpr float gunSpeed = 700;
    constexpr float gunDeceleration = 2000;
    prop.direction = Normalized(towards - prop.Owner().Position2D());
    prop.shouldSetLastDirection = true;
    prop.speed = gunSpeed;
    prop.deaccel = gunDeceleration;
    prop.ActivateDamage(&StartedGame::Player());
    game.Run(1);
}

/// By its path from the scene's root, such as "Story/YardCrate".
Ref<SceneObject> ObjectAt(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (root->Name() == path.substr(0, slash))
            return slash == path.npos ? root : root->Find(path.substr(slash + 1));
    }
    return {};
}

Vec2 PlaceOf(std::string_view path) {
    return ObjectAt(path)->Position2D();
}

Vec2 PlaceOf(const Component& component) {
    return component.Owner().Position2D();
}

Ref<PushableProp> NearestProp(Vec2 place) {
    std::vector<Ref<PushableProp>> props = FindComponents<PushableProp>();
    const auto distance = [place](const Ref<PushableProp>& prop) {
        return Distance(prop->Owner().Position2D(), place);
    };
    return props.empty() ? Ref<PushableProp>() : std::ranges::min(props, {}, distance);
}

/// A plate, the crate beside it and where that crate stood.
struct PlateAndCrate {
    std::string plate;
    std::string crate;
    Vec2 start;
};

std::vector<PlateAndCrate> PlatesAndCrates() {
    std::vector<PlateAndCrate> found;
    for (const Ref<Lever>& lever : FindComponents<Lever>()) {
        if (const Ref<PushableProp> crate = lever->requiresPressure ? NearestProp(PlaceOf(*lever)) : nullptr)
            found.push_back({lever->Owner().Path(), crate->Owner().Path(), crate->Owner().Position2D()});
    }
    return found;
}

std::map<std::string, bool> DoorsOpen() {
    std::map<std::string, bool> open;
    for (const Ref<Door>& door : FindComponents<Door>())
        open[door->Owner().Path()] = door->isOpen;
    return open;
}

}

// Every crate of the regions is pushed onto its plate and the game saved and resumed: the crate stands where it
// rested, the plate is down and the doors are as they were. Pushed off again, it is back at its start after the next
// resume, with its plate up.
TEST(ResumedWorld, ACrateOnAPlateIsOnItAgainAfterAResumeAndOneOffItIsBackAtItsStart) {
    constexpr float samePlace = 0.05f;
    StartedGame game;
    int pushed = 0;
    for (const Ref<RegionDef>& region : Content::LoadAll<RegionDef>("Assets/Regions")) {
        SceneManager::Instance()->GoToRegion(region, "default");
        game.AwaitArrival();
        const std::vector<PlateAndCrate> plates = PlatesAndCrates();
        pushed += Count(plates);
        for (const auto& [plate, crate, start] : plates) {
            Push(game, *ObjectAt(crate)->GetComponent<PushableProp>(), PlaceOf(plate));
            ASSERT_TRUE(ObjectAt(plate)->GetComponent<Lever>()->IsPressedBy(*ObjectAt(crate))) << crate;
        }
        std::map<std::string, Vec2> rested;
        for (const PlateAndCrate& each : plates)
            rested[each.crate] = PlaceOf(each.crate);
        const std::map<std::string, bool> doors = DoorsOpen();

        ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
        game.Restart();
        for (const auto& [plate, crate, start] : plates) {
            SCOPED_TRACE(region->Name() + " " + crate);
            EXPECT_LT(Distance(PlaceOf(crate), rested[crate]), samePlace);
            EXPECT_TRUE(ObjectAt(plate)->GetComponent<Lever>()->isActivated);
        }
        EXPECT_EQ(DoorsOpen(), doors) << region->Name();

        for (const auto& [plate, crate, start] : plates)
            Push(game, *ObjectAt(crate)->GetComponent<PushableProp>(), start);
        ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
        game.Restart();
        for (const auto& [plate, crate, start] : plates) {
            SCOPED_TRACE(region->Name() + " " + crate);
            EXPECT_LT(Distance(PlaceOf(crate), start), samePlace);
            EXPECT_FALSE(ObjectAt(plate)->GetComponent<Lever>()->isActivated);
        }
        EXPECT_TRUE(StartedGame::Data().propsOnPlates.empty());
    }
    // The store yard's, the quay garden's and the two of the ruin on the shore.
    EXPECT_EQ(pushed, 4);
}

// A game saved before the crates were remembered, once the store yard's heap has been found: the gate that the heap
// keeps open shows the crate on the plate that opens it, as it stood when the heap was found.
TEST(ResumedWorld, TheStoreYardsGateStandsOpenOverTheCrateOnItsPlateInAnOlderSave) {
    StartedGame game({.region = "Quay", .marker = "store-yard-outside", .edit = [](SerializablePlayerData& data) {
                          data.worldPermanentStates.push_back("hoard-found");
                      }});
    game.Step(2);
    const Ref<Lever> plate = ObjectAt("Story/YardPlate")->GetComponent<Lever>();
    EXPECT_TRUE(plate->IsPressedBy(*ObjectAt("Story/YardCrate")));
    EXPECT_TRUE(plate->isActivated);
    EXPECT_TRUE(ObjectAt("Story/YardGate")->GetComponent<Door>()->isOpen);
}

// The evening that the last two quests bring on over the lighthouse's yard lasts for the rest of the game, and a game
// saved in it resumes in it.
TEST(ResumedWorld, DuskStaysOverTheYardAfterAResume) {
    for (const char* quest : {"TheDredger", "LightTheLamp"}) {
        SCOPED_TRACE(quest);
        StartedGame game({.region = "Yard", .edit = [quest](SerializablePlayerData& data) {
                              const auto& nodes =
                                  Content::Load<QuestGraph>(fmt::format("Assets/Quests/{}", quest))->Nodes();
                              const auto dusk = std::ranges::find(
                                  nodes, "dusk", [](const Ref<Engine::Node>& node) { return node->Name(); });
                              data.levelsUnlocked = {"Level 0", "Level 1", "Level 2"};
                              data.questsAvailable = {quest};
                              data.currentQuest = quest;
                              data.currentQuestNodes = {static_cast<int>(dusk - nodes.begin())};
                          }});
        const auto isDusk = [] { return ObjectAt("Story/Dusk/Look")->ActiveSelf(); };
        ASSERT_TRUE(game.RunUntil(isDusk, 5));
        ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
        game.Restart();
        EXPECT_TRUE(isDusk());
    }
}

// The wreck is set up afresh when the player comes back from the captain's book, and again when the game saved there
// is resumed, so the gold lever that the magnet flipped through the hold's gate is off both times. Once the book has
// been read the gate stands open all the same, and the magnet, which flips the lever on and off, no longer shuts it.
TEST(ResumedWorld, TheWrecksHoldStandsOpenOnceTheCaptainsBookIsRead) {
    StartedGame game(
        {.region = "Wreck", .marker = "hold-spot", .edit = [](SerializablePlayerData& data) {
             const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/TheDredger")->Nodes();
             const auto magnet =
                 std::ranges::find(nodes, "try-the-magnet", [](const Ref<Engine::Node>& node) { return node->Name(); });
             data.levelsUnlocked = {"Level 0", "Level 1", "Level 2"};
             data.skillsUnlocked = data.skillsActive = {"skill_nanoblaster", "skill_gravitygun", "skill_goldmagnet"};
             data.selectedSkill = "skill_gravitygun";
             data.questsAvailable = {"TheDredger"};
             data.currentQuest = "TheDredger";
             data.currentQuestNodes = {static_cast<int>(magnet - nodes.begin())};
         }});
    const auto atTheGreatDoor = [] {
        const auto& active = QuestManager::Instance()->activeQuestNodes;
        return active.size() == 1 && active.front()->Name() == "say-the-password";
    };
    QuestPlayer player(game, Device::Keyboard);
    ASSERT_TRUE(player.PlayUntil(atTheGreatDoor, 180));
    EXPECT_TRUE(ObjectAt("Story/HoldGate")->GetComponent<Door>()->isOpen) << "back from the book";

    // From what the quest saved on its way to the great door.
    game.Restart();
    ASSERT_TRUE(atTheGreatDoor());
    const Ref<Door> resumedGate = ObjectAt("Story/HoldGate")->GetComponent<Door>();
    const Ref<Lever> lever = ObjectAt("Story/HoldLever")->GetComponent<Lever>();
    EXPECT_TRUE(resumedGate->isOpen);
    Character& robin = StartedGame::Player();
    robin.Owner().SetPosition(Vec3(PlaceOf(*lever) + Vec2(1.5f, 0), 0));
    for (const bool leverOn : {true, false}) {
        game.Run(1.5f);
        game.hands.Tap(Key::X);
        game.Run(1.5f);
        EXPECT_EQ(lever->isActivated, leverOn);
        EXPECT_TRUE(resumedGate->isOpen) << "with the lever " << (leverOn ? "on" : "off");
    }
}

// A game saved behind a door comes back with the door shut, since levers and doors start afresh: each room that a
// door closes holds a lever that opens that door alone, so that nobody resumed inside is shut in.
TEST(ResumedWorld, EveryRoomBehindALeversDoorHasAWayOutInsideIt) {
    StartedGame game;
    const Ref<SceneManager> scenes = SceneManager::Instance();
    int rooms = 0;
    for (const Ref<RegionDef>& region : Content::LoadAll<RegionDef>("Assets/Regions")) {
        scenes->GoToRegion(region, "default");
        game.AwaitArrival();
        AStarGrid& grid = *scenes->worldGrid;
        std::vector<Cell*> changed;
        for (const Ref<Door>& door : FindComponents<Door>())
            grid.StampColliderInGrid(*door->GetComponent<BoxCollider2D>(), true, changed);
        const auto reachable = [&grid](Vec2 from) {
            std::set<const Cell*> reached;
            std::vector<Cell*> next{grid.NodeFromWorldPoint(from)};
            std::vector<Cell*> neighbours;
            while (!next.empty()) {
                Cell* node = next.back();
                next.pop_back();
                if (!node || node->isSolid || !reached.insert(node).second)
                    continue;
                grid.GetNeighboringNodes(*node, neighbours);
                next.insert(next.end(), neighbours.begin(), neighbours.end());
            }
            return reached;
        };
        const std::set<const Cell*> open = reachable(ObjectAt("Markers/default")->Position2D());
        const std::vector<Ref<Lever>> levers = FindComponents<Lever>();
        std::set<Ref<Door>> doors;
        for (const Ref<Lever>& lever : levers)
            doors.insert(lever->doorsToOpen.begin(), lever->doorsToOpen.end());
        for (const Ref<Door>& door : doors) {
            const Vec2 centre = door->GetComponent<BoxCollider2D>()->Bounds().Center();
            // The doors stand in walls that run across.
            for (const Vec2& side : {centre + Vec2(0, 1), centre - Vec2(0, 1)}) {
                if (open.contains(grid.NodeFromWorldPoint(side)))
                    continue;
                ++rooms;
                const std::set<const Cell*> room = reachable(side);
                const auto opensFromInside = [&](const Ref<Lever>& lever) {
                    return !lever->requiresPressure && Contains(lever->doorsToOpen, door) &&
                           lever->inputWeight >= door->requiredUnlockInputs &&
                           room.contains(grid.NodeFromWorldPoint(PlaceOf(*lever)));
                };
                EXPECT_TRUE(std::ranges::any_of(levers, opensFromInside))
                    << door->Owner().Path() << " in " << region->Name();
            }
        }
    }
    // The store yard, the quay's garden, the ruin on the shore, the market's herb garden and orchard, the grotto's
    // alcove and the wreck's hold.
    EXPECT_EQ(rooms, 7);
}

}
