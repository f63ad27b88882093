/*
 * Tests the region graph, the content checks on regions and maps, and the travel between scenes in
 * a running game. The check tests overlay made-up or damaged content files on a HeadlessGame, run
 * a Validator over chosen paths, then take the logged errors by a piece of their text and count
 * them. The SceneManager tests begin from a StartedGame instead, drive it by key presses, direct
 * moves of the player or manager calls, and let time pass before they look at the result. Managers
 * and systems are reached through global lookups, so each test builds its game first and fetches
 * them afterwards.
 */
#include "characters/CharacterInputManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// The graph has loops (A to C and back) and a dead end (E), and nothing leads into F. From A to D
// there are two routes of equal length, by B and by C, and the test pins the answer to C, so a
// change to how ties are broken shows up here.
TEST(RegionProcessor, FindsTheFirstHop) {
    // Each region is followed by those it leads to.
    GameSetup setup;
    for (const std::string_view links : {"ABC", "BD", "CDA", "DE", "E", "FA"}) {
        std::string transitions;
        // The first letter is the region itself, so only the rest become transitions. For "E" the
        // rest is empty, which leaves an empty list and a region with no way out.
        for (const char target : links.substr(1))
            transitions += fmt::format(R"({}{{"targetRegion": "{}"}})", transitions.empty() ? "" : ",", target);
        setup.files[fmt::format("{}.json", links[0])] =
            fmt::format(R"({{"type": "RegionDef", "transitions": [{}]}})", transitions);
    }
    HeadlessGame game(setup);
    const auto region = [](char name) { return Content::Load<RegionDef>(std::string(1, name)); };
    // A route reads as from, to, an equals sign and the expected hop, which is why the answer sits
    // at index 3. "CB=A" means that the way from C to B goes through A first. A region is its own
    // answer when both ends are the same, and "-" names none of the files above, so it stands for
    // no route: AF fails since nothing enters F, EA since E has no exits.
    for (const std::string_view route : {"AA=A", "AB=B", "AD=C", "AE=C", "CB=A", "AF=-", "EA=-"})
        EXPECT_EQ(RegionProcessor().GetNextRegionBetween(region(route[0]), region(route[1])), region(route[3]))
            << route;
}

// The faults are planted so that they don't hide one another, and the messages are matched with
// their advice and numbers, so a change of wording or of arithmetic in the checks breaks this
// test. TrialHall is there to lead travellers to "from-hall", which gives the last message a
// second file to name.
TEST(RegionCheck, NamesEachFaultWithItsMend) {
    // A room made from the workshop, lit by a lantern alone, with a grid too small, a misspelt way back, its exit
    // where travellers arrive, and no level.
    HeadlessGame game({.files = {{"Assets/Regions/TrialRoom.json", R"({"type": "RegionDef", "id": "trial-room",
        "scene": {"sceneName": "Scenes/Worlds/TrialRoom"}, "transitions": [{"id": "trial-workshop",
        "targetRegion": "Assets/Regions/Workshop", "transitionPointName": "up", "targetSpawnPointName": "defualt"}]})"},
                                 {"Scenes/Worlds/TrialRoom.json", R"({"type": "Scene", "children": [
        {"name": "Region", "template": "Templates/Regions/Workshop",
         "children": [{"name": "Barrels", "template": "Templates/Scenery/Barrels", "position": [13, 6.5]},
                      {"name": "Boat", "layer": "Obstacles", "position": [10.5, 2.5],
                       "components": {"BoxCollider2D": {"size": [3, 0.8]}}}]},
        {"name": "Pathfinding", "template": "Templates/World/Pathfinding",
         "components": {"AStarGrid": {"collidableMap": "Region/Grid/Collision", "gridWorldSize": [20, 14]}}},
        {"name": "Lamp", "template": "Templates/Scenery/Lantern"},
        {"name": "up", "components": {"PositionMarker": {"labels": ["default", "up", "from-hall"]}}}]})"},
                                 {"Assets/Regions/TrialHall.json", R"({"type": "RegionDef", "id": "trial-hall",
        "scene": {"sceneName": "Scenes/Worlds/Workshop"}, "transitions": [{"id": "hall-room",
        "targetRegion": "Assets/Regions/TrialRoom", "transitionPointName": "default", "targetSpawnPointName": "from-hall"}]})"}}});
    // TrialHall isn't in this list, yet the last message must still name its transition, so the
    // check has to look beyond the paths it is given for whatever leads into the room.
    Validator(GetSystem<ContentLibrary>()).Check({"Assets/Regions/TrialRoom", "Scenes/Worlds/TrialRoom"});

    // The cells follow from the positions, counted from 0, with rows from the top of a map 14
    // high. The boat is 3 wide around x 10.5, so it spans 9 to 12 and covers columns 9 to 11; its
    // y of 2.5 lies in the third row from the bottom, which is row 14 - 1 - 2 = 11. The barrels at
    // y 6.5 give row 14 - 1 - 6 = 7 in the same way.
    for (
        const char* fault :
        {R"(add "Assets/Regions/TrialRoom" to "regions" in Resources/LevelDefs/Level 0.json)",
         R"(no ambient one, so in play it is dark but for its lamps: add an object with {"Light2D": {"lightType": "Global")",
         R"(transitions.trial-workshop: targetSpawnPointName: Workshop has no marker "defualt"; its scene )"
         R"(Scenes/Worlds/Workshop has "chart-spot", "default")",
         "Pathfinding: gridWorldSize [20, 14] leaves out part of Maps/Workshop.tmj, which spans [0, 0] to [26, 14]: "
         "make it [26, 14]",
         "Region/Barrels stands in the way, but the Collision layer of Maps/Workshop.tmj is bare under it, so paths "
         "run through it: paint row 7, columns 12 to 13",
         "Region/Boat stands in the way, but the Collision layer of Maps/Workshop.tmj is bare under it, so paths run "
         "through it: paint row 11, columns 9 to 11",
         // One marker for the exit and for those who arrive: moving it would move the exit too.
         R"(transitions.trial-workshop: the exit at "up": the exit stands at [0, 0], just where "default" has )"
         R"(travellers arrive, so they arrive in a way out: give the exit a marker of its own, 1.8 or more away )"
         R"(from "default")",
         R"(transitions.trial-workshop: the exit at "up": travellers arrive at "from-hall", which stands just where )"
         R"(the exit does, at [0, 0], so they arrive in a way out: add a marker of their own at [0.0, 1.8] or )"
         R"(further, and name it in the "targetSpawnPointName" that leads them to "from-hall", in )"
         R"(Assets/Regions/TrialHall.json's transition hall-room)"})
        EXPECT_EQ(game.TakeErrors(fault), 1) << fault;
}

// The same room is checked twice, without the rope and with it, so the rope alone accounts for the
// difference. The exit and the quest share one marker under two labels, "in-the-wall" and "shelf",
// so both should fail at the same spot and both should be mended by the same rope.
TEST(RegionCheck, FollowsWalkersFromWhereTheyArriveToEachExitAndObjective) {
    // The workshop's room, with one way out and the start of a quest in the wall above its left-hand corner, and
    // another of each on the floor. The rope takes walkers from the floor into that corner's alcove.
    const auto filesWith = [](bool hasRope) {
        // The scene goes through fmt, so its literal braces are doubled. The single {} between the
        // children takes either the rope, with its own trailing comma, or nothing, and the list
        // stays valid JSON both ways.
        std::map<std::string, std::string> files = {
            {"Assets/Regions/TrialRoom.json", R"({"type": "RegionDef", "id": "trial-room",
        "scene": {"sceneName": "Scenes/Worlds/TrialRoom"}, "transitions": [
          {"id": "walled", "targetRegion": "Assets/Regions/Workshop", "transitionPointName": "in-the-wall",
           "targetSpawnPointName": "default"},
          {"id": "open", "targetRegion": "Assets/Regions/Workshop", "transitionPointName": "on-the-floor",
           "targetSpawnPointName": "default"}]})"},
            {"Scenes/Worlds/TrialRoom.json",
             fmt::format(
                 R"({{"type": "Scene", "children": [
        {{"name": "Region", "template": "Templates/Regions/Workshop"}},
        {{"name": "Pathfinding", "template": "Templates/World/Pathfinding",
         "components": {{"AStarGrid": {{"collidableMap": "Region/Grid/Collision", "gridWorldSize": [26, 14]}}}}}},
        {}
        {{"name": "default", "position": [13, 5], "components": {{"PositionMarker": {{"labels": ["default"]}}}}}},
        {{"name": "on-the-floor", "position": [13, 1], "components": {{"PositionMarker": {{"labels": ["on-the-floor"]}}}}}},
        {{"name": "in-the-wall", "position": [1.5, 10.5], "components": {{"PositionMarker": {{"labels": ["in-the-wall", "shelf"]}}}}}}]}})",
                 hasRope
                     ? R"({"name": "RopeCrossing", "template": "Templates/Skills/RopeCrossing", "position": [2.5, 9],
         "overrides": {"West": {"position": [1, -2.5]}, "East": {"position": [-1, 1.5]}}},)"
                     : "")},
            {"Assets/Quests/TrialRoom.json", R"({"type": "QuestGraph", "questId": "TrialRoom",
        "level": "Resources/LevelDefs/Level 0", "nodes": [
        {"name": "start", "type": "QuestStart", "regionDef": "Assets/Regions/TrialRoom", "positionMarker": "shelf",
         "radius": 1}]})"}};
        return files;
    };
    const std::vector<std::string> checked = {"Assets/Regions/TrialRoom", "Assets/Quests/TrialRoom"};
    // The text is a format string whose one gap is the reach allowed to the marker. The cell
    // follows from the position: [3.5, 6.5] lies in column 3, and in row 14 - 1 - 6 = 7 from the
    // top.
    const std::string unreachable =
        "nobody who arrives in TrialRoom can walk to [1.5, 10.5] in Scenes/Worlds/TrialRoom, since the Collision "
        "layer of Maps/Workshop.tmj walls it off: the nearest cell that a path reaches is column 3, row 7 (Tiled "
        "counts rows from the top), at [3.5, 6.5]; move the marker within {} of it, or clear the cells between";
    {
        // The enclosing braces end this game before the one with the rope is built, so the global
        // lookups below find the second game's content.
        HeadlessGame game({.files = filesWith(false)});
        Validator(GetSystem<ContentLibrary>()).Check(checked);
        // The format string is only known at run time, hence fmt::runtime. An exit allows 1.3 from
        // the reachable cell, while the quest's marker below allows 1, the "radius" that its node
        // gives.
        EXPECT_EQ(game.TakeErrors(R"(TrialRoom.json: transitions.walled: the exit at "in-the-wall": )" +
                                  fmt::format(fmt::runtime(unreachable), 1.3)),
                  1);
        EXPECT_EQ(game.TakeErrors(R"(TrialRoom.json: nodes.start: the marker "shelf": )" +
                                  fmt::format(fmt::runtime(unreachable), 1)),
                  1);
        // These follow from a trial region and quest that no level uses. They are taken so that
        // they don't linger in the log, but they aren't what is tested, so their number isn't
        // checked.
        game.TakeErrors("no level lists this region");
        game.TakeErrors("the game never loads this quest");
    }
    // The rope stands at [2.5, 9] and its ends are offset from there: West by [1, -2.5], to [3.5,
    // 6.5], the very cell that was the nearest reachable one, and East by [-1, 1.5], to [1.5,
    // 10.5], the marker in the wall. Moving either end breaks the link between floor and alcove.
    HeadlessGame game({.files = filesWith(true)});
    Validator(GetSystem<ContentLibrary>()).Check(checked);
    // The shared opening of the message covers the exit and the quest at once, so neither may
    // complain any longer.
    EXPECT_EQ(game.TakeErrors("nobody who arrives"), 0);
    game.TakeErrors("dark but for its lamps");
    game.TakeErrors("no level lists this region");
    game.TakeErrors("the game never loads this quest");
}

// The region, scene and quest that use the map are checked along with it, since a layer of the
// wrong size could otherwise set off a string of false faults about walls and paths.
TEST(RegionCheck, AMapLayerOfTheWrongSizeIsOneFault) {
    // The workshop's map with the last row of its collision layer lost: its scenery, exits and objectives say no more.
    const std::string shipped = ReadWholeFile(DefaultContentFolder() / "Maps/Workshop.tmj").value();
    std::string broken = shipped;
    // The cut works on the text of the file and relies on its layout: the layer's name comes
    // before its data, each row has a line of its own, and the closing bracket is indented by six
    // spaces. If the map is saved in another layout, these searches must change with it.
    const std::size_t layer = broken.find(R"("name": "Collision")");
    const std::size_t end = broken.find("\n      ]", layer);
    // Searching backwards from the bracket finds the comma that ends the row before the last.
    // Erasing from that comma, and not from the line break after it, leaves no trailing comma, so
    // the file is still valid JSON and only the count is wrong.
    const std::size_t lastRow = broken.rfind(",\n", end);
    broken.erase(lastRow, end - lastRow);
    HeadlessGame game({.files = {{"Maps/Workshop.tmj", broken}}});
    Validator(GetSystem<ContentLibrary>())
        .Check({"Maps/Workshop.tmj", "Scenes/Worlds/Workshop", "Assets/Regions/Workshop", "Assets/Quests/FirstLight"});
    // A full layer is 26 x 14 = 364 numbers, and losing one row leaves 364 - 26 = 338.
    EXPECT_EQ(game.TakeErrors(R"(Maps/Workshop.tmj: Collision: the layer is 26 by 14 cells, so "data" needs 364 )"
                              "numbers, 26 to a row, but it holds 338: add the missing cells"),
              1);
}

// The check compares how a cell is drawn with whether it blocks, and the two kinds of drawing,
// wall and water, are reported apart. Scenery that covers a cell can excuse it, which the second
// pass shows by putting steps over one of the three.
TEST(RegionCheck, NamesCellsDrawnAsWallOrWaterThatWalkersCanEnter) {
    // The grotto's map with three cells of its north wall left bare: the edge of the pool and two corners of rock, the
    // second of which the cliff steps may hide.
    std::string map = ReadWholeFile(DefaultContentFolder() / "Maps/Grotto.tmj").value();
    const std::size_t layer = map.find(R"("name": "Collision")");
    // This finds the line break just before row 0 of the layer's data. Ten more line breaks lead
    // to the one before row 10, counted from 0 as the message counts it.
    std::size_t row = map.find("\n", map.find(R"("data": [)", layer));
    for (int skipped = 0; skipped < 10; ++skipped)
        row = map.find("\n", row + 1);
    // Each column is counted afresh from the start of the row, because a replacement can shorten
    // the text after it. The row's own position stays good, since the changes all fall behind it.
    // A cell is taken to end at a comma, so this wouldn't work for the last number of the layer.
    for (const int column : {24, 25, 27}) {
        std::size_t cell = row + 1 + map.substr(row + 1).find_first_not_of(' ');
        for (int skipped = 0; skipped < column; ++skipped)
            cell = map.find(',', cell) + 1;
        map.replace(cell, map.find(',', cell) - cell, "0");
    }
    // The damaged map is captured by reference and copied into each set of files, so both games
    // get the same three bare cells.
    const auto filesWith = [&map](bool hasSteps) {
        return std::map<std::string, std::string>{
            {"Maps/Grotto.tmj", map},
            {"Assets/Regions/TrialRoom.json", R"({"type": "RegionDef", "id": "trial-room",
        "scene": {"sceneName": "Scenes/Worlds/TrialRoom"}})"},
            {"Scenes/Worlds/TrialRoom.json",
             fmt::format(
                 R"({{"type": "Scene", "children": [
        {{"name": "Region", "template": "Templates/Regions/Grotto"}},
        {{"name": "Pathfinding", "template": "Templates/World/Pathfinding",
         "components": {{"AStarGrid": {{"collidableMap": "Region/Grid/Collision", "gridWorldSize": [48, 30]}}}}}},
        {}
        {{"name": "default", "position": [26, 17], "components": {{"PositionMarker": {{"labels": ["default"]}}}}}}]}})",
                 hasSteps
                     ? R"({"name": "Steps", "template": "Templates/Scenery/CliffSteps", "position": [27.5, 18.6]},)"
                     : "")}};
    };
    // The first gap takes the kind of drawing and the second the columns, so that the tests below
    // differ only in those words.
    const std::string drawnAs = "Maps/Grotto.tmj is drawn as {} where its Collision layer is bare and walkers can "
                                "reach, so a player walks into what looks solid: paint row 10, {} (Tiled counts rows "
                                "from the top), or draw open ground there";
    for (const bool hasSteps : {false, true}) {
        SCOPED_TRACE(hasSteps ? "with the steps" : "without the steps");
        HeadlessGame game({.files = filesWith(hasSteps)});
        Validator(GetSystem<ContentLibrary>()).Check({"Assets/Regions/TrialRoom"});
        // Columns 25 and 27 are both bare rock. The steps stand at [27.5, 18.6], and row 10 of a
        // map 30 high is the cell from y 19 to 20, so they cover column 27 and leave column 25 as
        // the only one to report. The pool's edge in column 24 is reported in both passes.
        EXPECT_EQ(
            game.TakeErrors(fmt::format(fmt::runtime(drawnAs), "wall", hasSteps ? "column 25" : "columns 25, 27")), 1);
        EXPECT_EQ(game.TakeErrors(fmt::format(fmt::runtime(drawnAs), "water", "column 24")), 1);
        game.TakeErrors("no level lists this region");
    }
    // The shipped regions, whose walls are solid, say nothing.
    HeadlessGame game;
    // This game has no overlaid files, so the map is the shipped one again and not the copy with
    // holes.
    Validator(GetSystem<ContentLibrary>()).Check(GetSystem<ContentLibrary>().PathsIn("Assets/Regions"));
    EXPECT_EQ(game.TakeErrors("where its Collision layer is bare"), 0);
}

TEST(RegionCheck, ATilesetNamesItsGroundInWordsThatItKnows) {
    HeadlessGame game({.files = {{"Maps/Trial.tsj", R"({"type": "tileset", "name": "Trial", "tiles": [
        {"id": 0, "image": "../Art/Tiles/Collision/blocked.svg",
         "properties": [{"name": "ground", "type": "string", "value": "lava"}]}]})"}}});
    // The tileset is checked by itself, with no map that uses it, so a misspelt ground is reported
    // at its source. The message lists the words that are allowed.
    Validator(GetSystem<ContentLibrary>()).Check({"Maps/Trial.tsj"});
    EXPECT_EQ(game.TakeErrors(R"(the property "ground" is "lava", but it can be "wall", "water" or "open")"), 1);
}

// The marker in the scene is labelled "Default" with a capital, so it also shows that labels are
// matched by exact case. The second region gives its scene by bare name, and the message has to
// work out the full path to suggest.
TEST(RegionCheck, AMissingArrivalMarkerOrAShortSceneNameIsOneFault) {
    // Nobody can arrive in the room, so where they could walk from there is left unsaid.
    HeadlessGame game({.files = {{"Assets/Regions/TrialRoom.json", R"({"type": "RegionDef", "id": "trial-room",
        "scene": {"sceneName": "Scenes/Worlds/TrialRoom"}, "transitions": [{"id": "out",
        "targetRegion": "Assets/Regions/Workshop", "transitionPointName": "out", "targetSpawnPointName": "default"}]})"},
                                 {"Assets/Regions/ShortName.json", R"({"type": "RegionDef", "id": "short-name",
        "scene": {"sceneName": "TrialRoom"}})"},
                                 {"Scenes/Worlds/TrialRoom.json", R"({"type": "Scene", "children": [
        {"name": "Region", "template": "Templates/Regions/Workshop"},
        {"name": "out", "position": [13, 0.7], "components": {"PositionMarker": {"labels": ["out", "Default"]}}}]})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Assets/Regions/TrialRoom", "Assets/Regions/ShortName"});
    EXPECT_EQ(game.TakeErrors(R"(TrialRoom.json: TrialRoom has no marker "default"; its scene Scenes/Worlds/TrialRoom )"
                              R"(has "out", "Default")"),
              1);
    EXPECT_EQ(game.TakeErrors(R"(ShortName.json: the scene must be named by its full path: write )"
                              R"("Scenes/Worlds/TrialRoom")"),
              1);
    // A region whose scene is named too briefly also has no marker to be found, so this error
    // follows from the one above and is taken without being counted.
    game.TakeErrors("ShortName has no marker");
    game.TakeErrors("no level lists this region");
}

TEST(RegionCheck, NamesARegionThatNoWayLeadsInto) {
    // A level lists the cove after its start, but no region has a transition into it.
    HeadlessGame game({.files = {{"Resources/LevelDefs/Trial.json", R"({"type": "LevelDef", "id": "Trial",
        "regions": ["Assets/Regions/Workshop", "Assets/Regions/Cove"]})"},
                                 {"Assets/Regions/Cove.json", R"({"type": "RegionDef", "id": "cove",
        "scene": {"sceneName": "Scenes/Worlds/Yard"}})"}}});
    // The cove borrows the yard's scene, so it needs no scene of its own. The workshop, first in
    // the level, is where play starts, and the cove as a later entry has to be reached through
    // some transition.
    Validator(GetSystem<ContentLibrary>()).Check({"Assets/Regions/Cove"});
    EXPECT_EQ(game.TakeErrors(R"(no way leads into this region: give the region beside it a transition with )"
                              R"("targetRegion": "Assets/Regions/Cove")"),
              1);
}

TEST(WorldScenes, RunAloneAsTheViewerShowsThem) {
    // No managers stand behind the scene: a picture of it must still come without errors.
    HeadlessGame game;
    // The list is read from the content folder, so a new world scene is covered as soon as it is
    // added. The trace names the scene when something in it fails.
    for (const std::string& path : GetSystem<ContentLibrary>().PathsIn("Scenes/Worlds")) {
        SCOPED_TRACE(path);
        game.LoadScene(path);
        game.Run(3);
    }
}

// The exit is given both a needed state and a blocking one. With "flood" and "key" both present it
// must stay locked, so the block outweighs the key; once the flood is gone the key alone opens it.
TEST(SceneManager, ExitsObeyWorldStatesAndLeadOn) {
    StartedGame game;
    SceneManager& scenes = *SceneManager::Instance();
    const Ref<TransitionTriggerArea> exit = scenes.transitionTriggers.at(0);
    // The target is kept in a reference of its own, because the exit belongs to the region that
    // the player is about to leave.
    const Ref<RegionDef> target = exit->transitionDef.targetRegion;
    exit->transitionDef.worldStateRequired = "key";
    exit->transitionDef.blockedByWorldState = "flood";

    scenes.AddPermanentState("flood");
    scenes.AddTemporaryState("key");
    EXPECT_TRUE(exit->isLocked);
    // A permanent state has to reach the game's data as well as the exit.
    EXPECT_TRUE(Contains(game.Data().worldPermanentStates, "flood"));
    scenes.RemovePermanentState("flood");
    EXPECT_FALSE(exit->isLocked);

    // Putting the player on the exit stands in for walking there. The steps let the exit notice
    // them, and only then does the test wait for the new region, where input must be free again
    // and the region's own music playing.
    game.Player().Owner().SetPosition(exit->Owner().Position());
    game.Step(3);
    game.AwaitArrival();
    EXPECT_EQ(scenes.currentRegion, target);
    EXPECT_FALSE(CharacterInputManager::Instance()->IsInputLocked());
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying(target->defaultMusic));
}

// A game saved with the player at the edge of an exit, as a fight beside it may leave them, resumes in that region.
TEST(SceneManager, APlayerResumedInsideAnExitLeavesOnlyByWalkingIn) {
    const auto besideTheExit = [](SerializablePlayerData& data) {
        data.startingRegion.positionMarkerTag = "";
        data.startingRegion.position = {45.65f, 16.4f};
    };
    StartedGame game({.region = "Grotto", .edit = besideTheExit});
    SceneManager& scenes = *SceneManager::Instance();
    const Ref<TransitionTriggerArea> exit = scenes.transitionTriggers.at(0);
    // The test means nothing unless the player really starts inside the exit, so it stops here if
    // the exit or the position has been moved.
    ASSERT_TRUE(exit->Holds(game.Player()));
    game.Run(1);
    EXPECT_EQ(scenes.currentRegion->Name(), "Grotto");

    // The exit has to see the player outside before it will take them, so they are moved 2.65 to
    // the left and given a few steps there. Without those steps the exit would see no departure
    // between the two positions.
    game.Player().Owner().SetPosition(Vec2(43, 16.5f));
    game.Step(3);
    game.Player().Owner().SetPosition(exit->Owner().Position());
    game.Step(3);
    game.AwaitArrival();
    EXPECT_EQ(scenes.currentRegion->Name(), "Wreck");
}

// A child who taps a key the wrong way, as they come into a region, stays in it: no short tap, in any direction, from
// any place where the player comes in, carries them through an exit.
TEST(SceneManager, AShortTapFromWherePlayersComeInLeavesNobodyThroughAnExit) {
    constexpr float tap = 0.4f;
    // A tap of two keys at once goes aslant.
    const std::vector<std::vector<Key>> directions = {{Key::UpArrow},
                                                      {Key::DownArrow},
                                                      {Key::LeftArrow},
                                                      {Key::RightArrow},
                                                      {Key::UpArrow, Key::LeftArrow},
                                                      {Key::UpArrow, Key::RightArrow},
                                                      {Key::DownArrow, Key::LeftArrow},
                                                      {Key::DownArrow, Key::RightArrow}};
    // These names run in the same order as the directions above and share their index, so a new
    // direction needs a name in the same place.
    const std::vector<std::string> names = {"up",      "down",     "left",      "right",
                                            "up-left", "up-right", "down-left", "down-right"};
    // Several transitions can lead to the same marker, and the set keeps one of each pair, so no
    // place is tried twice.
    std::set<std::pair<std::string, std::string>> spawns;
    {
        // This game serves only to load the regions, and it ends with the braces, before the games
        // that are tested begin.
        const StartedGame game;
        for (const auto& file : std::filesystem::directory_iterator(DefaultContentFolder() / "Assets/Regions")) {
            const Ref<RegionDef> region = Content::Load<RegionDef>("Assets/Regions/" + file.path().stem().string());
            spawns.emplace(region->Name(), "default");
            for (const RegionTransitionDef& way : region->transitions)
                spawns.emplace(way.targetRegion->Name(), way.targetSpawnPointName);
        }
    }
    // With no places collected the loops below would pass without testing anything. Sixteen places
    // in eight directions already make 128 games.
    ASSERT_GE(spawns.size(), 16U);
    for (const auto& [region, marker] : spawns) {
        for (std::size_t direction = 0; direction < directions.size(); ++direction) {
            SCOPED_TRACE(fmt::format("{} at {}, a tap {}", region, marker, names[direction]));
            // A fresh game for each tap keeps one tap's movement from carrying over into the next.
            StartedGame game({.region = region, .marker = marker});
            game.Run(0.5f);
            // All the keys go down before time runs and come up together afterwards, so two of
            // them make one slanting tap and not two straight ones.
            for (const Key key : directions[direction])
                game.hands.Press(key);
            game.Run(tap);
            for (const Key key : directions[direction])
                game.hands.Release(key);
            const SceneManager& scenes = *SceneManager::Instance();
            // The player may still be moving when the keys come up, so the watch goes on for
            // another 1.5 seconds. A departure counts from the moment loading starts, even if the
            // new region hasn't arrived by then.
            const bool left =
                game.RunUntil([&] { return scenes.IsLoading() || scenes.currentRegion->Name() != region; }, 1.5f);
            EXPECT_FALSE(left) << fmt::format("left from ({:.2f}, {:.2f})", game.Player().Owner().Position2D().x,
                                              game.Player().Owner().Position2D().y);
        }
    }
}

TEST(SceneManager, ReturnsToWhereTheWorldWasLeft) {
    StartedGame game({.region = "Yard"}, {.files = {{"Scenes/Minigames/Blank.json", R"({"type": "Scene"})"}}});
    SceneManager& scenes = *SceneManager::Instance();
    // The short walk takes the player off the marker where they came in. Otherwise a return to
    // that marker would pass for a return to the spot. The wait after it lets them come to rest
    // before the spot is read.
    game.hands.Hold(Key::S, 0.2f);
    game.Run(0.5f);
    const Vec2 spot = game.Player().Owner().Position2D();

    scenes.GoToScene("Blank");
    game.AwaitArrival();
    // The blank scene is known as a minigame, where the walking controls must be locked. The
    // manager has to remember the region and the spot across this visit.
    EXPECT_EQ(scenes.GetCurrentSceneType(), SceneType::Minigame);
    EXPECT_TRUE(CharacterInputManager::Instance()->IsInputLocked());
    scenes.ReturnToLastWorldRegion();
    game.AwaitArrival();
    EXPECT_EQ(scenes.currentRegion->Name(), "Yard");
    EXPECT_LT(Distance(game.Player().Owner().Position2D(), spot), 0.01f);
}

TEST(SceneManager, FightMusicLastsAsLongAsTheFightAndTheRegionMusicComesBackAsItWas) {
    // The hall fights to a tune of its own; both tunes are shorter than a long fight.
    for (const auto& [region, arena] : {std::pair{"Quay", "fight-a"}, {"Hall", "arena"}}) {
        StartedGame game({.region = region});
        SceneManager& scenes = *SceneManager::Instance();
        AudioManager& audio = *AudioManager::Instance();
        // The name is copied, so it still means the region's tune after combat has changed what is
        // playing.
        const std::string music = scenes.lastDefaultMusic;
        ASSERT_TRUE(audio.IsPlaying(music)) << region;
        const float arrivalVolume = audio.GetAudioSource(music)->Volume();

        scenes.EnterCombat(arena, false);
        game.Step();
        // The length is read once the fight has begun, because both regions play their fight tune
        // under the same tag. Running ten seconds past it shows that the tune starts over: one of
        // 60 seconds would be checked at 70.
        game.Run(audio.GetLength(SceneManager::combatMusicTag) + 10);
        EXPECT_TRUE(audio.IsPlaying(SceneManager::combatMusicTag)) << region;
        EXPECT_FALSE(audio.IsPlaying(music)) << region;

        scenes.LeaveCombat();
        game.Step();
        EXPECT_FALSE(audio.IsPlaying(SceneManager::combatMusicTag)) << region;
        ASSERT_TRUE(audio.IsPlaying(music)) << region;
        // The volume is compared with the one heard on arrival, so a tune that comes back still
        // faded down fails.
        EXPECT_FLOAT_EQ(audio.GetAudioSource(music)->Volume(), arrivalVolume) << region;
    }
}

// The scale must be large enough for the width and for the height, so the greater need wins, and 4
// is the least it can be.
TEST(SceneManager, AutoFocusFitsThePointsWholeButNeverZoomsCloserThanFour) {
    StartedGame game({.region = "Yard"});
    SceneManager& scenes = *SceneManager::Instance();
    // The view is 16 by 9 and its scale is half its height.
    struct Case {
        std::vector<Vec3> points;
        Vec2 padding;
        float scale;
    };
    // In the first case one point with a padding of 10 on each side needs a width of 20, which is
    // a half height of 5.625, more than the 5 that its vertical padding asks. The second is 12
    // high and needs 6. The third is 20 wide again, from its points alone. The last needs little
    // more than 1 and is held at 4.
    for (const Case& each :
         {Case{{{20, 14, 0}}, {10, 5}, 20 / (2 * 16 / 9.f)}, Case{{{20, 10, 0}, {21, 22, 0}}, {0, 0}, 6},
          Case{{{10, 14, 0}, {30, 15, 0}}, {0, 0}, 20 / (2 * 16 / 9.f)}, Case{{{20, 14, 0}, {22, 16, 0}}, {0, 0}, 4}}) {
        scenes.AutoFocus(each.points, each.padding);
        // The target is read at once, with no time run, so the camera's movement towards it plays
        // no part.
        EXPECT_NEAR(scenes.cameraController->TargetScale(), each.scale, 0.01f);
    }
}

TEST(Managers, QuittingToTheTitleLeavesNothingBehind) {
    StartedGame game;
    // The census looks the managers up again at each call, since a restart replaces them. Root
    // objects go into a multiset, so a second object of the same name counts as a difference, and
    // the handler counts reveal listeners that outlived their owners.
    const auto census = [] {
        const auto& input = *SceneManager::Instance()->InputService();
        std::multiset<std::string> roots;
        for (const Ref<SceneObject>& root : RootObjects())
            roots.insert(root->Name());
        return std::tuple{Count(FindComponents<ManagerBase>(Inactive::Include)),
                          Count(FindComponents<AudioSource>()),
                          roots,
                          Scenes::SceneLoaded().HandlerCount(),
                          input.MoveEvent.HandlerCount(),
                          input.PauseEvent.HandlerCount(),
                          input.UICancelEvent.HandlerCount(),
                          input.ControlSchemeChangedEvent.HandlerCount()};
    };
    // The first visit to the title creates the game clients, which stay for the whole launch.
    game.Restart();
    game.Run(3);
    const auto first = census();
    const Ref<DataManager> old = DataManager::Instance();
    game.Restart();
    game.Run(3);
    // A Ref turns false once its object is destroyed, so this shows that the old manager is really
    // gone and not merely replaced as the instance.
    EXPECT_FALSE(old);
    EXPECT_EQ(census(), first);
}

}
}
