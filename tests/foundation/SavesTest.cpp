/*
 * Writes save texts straight into the preferences, under one key per slot such as "playerData-0",
 * and checks what the save service reads, refuses, keeps aside or writes back. Other tests start a
 * whole game, save through the data manager and restart it to see what survives: items, the
 * selected skill, and the old save when a write fails. The last test exercises the item container
 * by itself, without any save.
 */
#include "characters/CharacterInputManager.h"
#include "engine/content/Records.h"
#include "engine/platform/Preferences.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Keys and number formats must match the writer's exactly, because the test compares whole texts.
// A float keeps its fraction even when it is whole, as in -3.0, while the position of a deployed
// item consists of ints.
constexpr std::string_view handWrittenSave =
    R"({"saveVersion":9,"isNewSave":false,"playerName":"Zoë \"Z\"","playerVoice":"Mellow","currency":42,)"
    R"("startingRegion":{"characterDefName":"Player","instanceTag":"","regionDefName":"Yard","positionMarkerTag":"",)"
    R"("position":[12.1,-3.0]},"characterParty":["odile"],"openedChests":["c1"],"chestDropsOnGround":[)"
    R"({"chestId":"c1","itemDropName":"Coin","position":[2.5,-1.25]}],"propsOnPlates":[{"sceneName":"Quay",)"
    R"("propPath":"Story/YardCrate","position":[36.5,12.6]}],"selectedCharacterMaps":["a"],)"
    R"("unlockedCharacterMaps":["a","b"],"claimedRewards":["r"],"ownedDeployableItems":[{"itemDefName":"Bench",)"
    R"("stackSize":2}],"ownedCollectableItems":[],"ownedCollectableCards":[],"deployedItems":[{"itemDefName":"Bench",)"
    R"("position":[3,-4]}],"questsCompleted":["q0"],"questsAvailable":["q1"],"currentQuest":"q1",)"
    R"("currentQuestNodes":[4,2],"worldPermanentStates":["lit"],"permanentCharacterPositions":[],)"
    R"("temporaryGlobalCharacterPositions":[],"permanentCharacterMaps":[{"characterDefName":"Pip",)"
    R"("characterMapNames":["hat"]}],"permanentCharacterStates":[{"characterDefName":"Pip",)"
    R"("characterStateNames":["sad"]}],"skillsUnlocked":["s"],"skillsActive":["s"],"ownedStatUpgrades":["u","u"],)"
    R"("statUpgrades":["u"],"levelsUnlocked":["l"],"ownedGameProducts":["p"],"selectedSkill":"s"})";

// Looks the service up in the content on each call, so a game must be running first; each test
// here creates one before it calls this.
Services::SaveLoadService& Saves() {
    return *Content::Load<Services::SaveLoadService>("Assets/Services/SaveLoadService");
}

Preferences& Store() {
    return GetSystem<Preferences>();
}

TEST(Saves, AHandWrittenSaveComesBackLetterForLetter) {
    HeadlessGame game;
    Store().SetString("playerData-0", std::string(handWrittenSave));
    std::optional<SerializablePlayerData> data = Saves().LoadPlayerData();
    ASSERT_TRUE(data);
    // Goes to another slot, so the comparison sees newly written text and not the original left in
    // place.
    ASSERT_TRUE(Saves().SaveData(*data, 1));
    EXPECT_EQ(Store().GetString("playerData-1"), handWrittenSave);
}

TEST(Saves, MissingAndUnknownKeysAreFineButOldVersionsAreRefused) {
    HeadlessGame game;
    // The version is above the 9 of the save at the top, the name is null and the last key is
    // unknown, yet the text loads. A key that is missing leaves the default, here a new save.
    Store().SetString("playerData-0", R"({"saveVersion": 10, "playerName": null, "onCurrencyChanged": {}})");
    EXPECT_TRUE(Saves().LoadPlayerData().value().isNewSave);

    Store().SetString("playerData-0", R"({"saveVersion": 8})");
    EXPECT_FALSE(Saves().IsSaveVersionValid());
    EXPECT_FALSE(Saves().LoadPlayerData());
    // Asking for the version and trying to load log one error between them.
    EXPECT_EQ(game.TakeErrors("incompatible player data save version."), 1);
}

TEST(Saves, AnUnreadableSlotIsKeptBeforeItIsOverwritten) {
    HeadlessGame game;
    // In turn: a text cut short, a list instead of an object, a word for a number, a number too
    // large, a position with one coordinate, and nesting deep enough to exhaust the stack of a
    // reader that recurses without limit.
    for (const std::string& text :
         {std::string(handWrittenSave.substr(0, 200)), std::string("[]"), std::string(R"({"currency": "many"})"),
          std::string(R"({"currency": 1e40})"), std::string(R"({"startingRegion": {"position": [1]}})"),
          std::string(100'000, '[')}) {
        Store().SetString("playerData-0", text);
        // In the list of saves an unreadable slot looks like an empty one.
        EXPECT_FALSE(Saves().GetSaves().at(0));
        SerializablePlayerData fresh;
        EXPECT_TRUE(Saves().SaveData(fresh));
        EXPECT_EQ(Store().GetString("playerData-0.unreadable"), text);
        // Taking the errors in each round keeps the count at one per text, although the slot was
        // both listed and saved over.
        EXPECT_EQ(game.TakeErrors("playerData-0 cannot be read"), 1);
    }
}

TEST(Saves, ASlotIsAddedOnlyWhenAllAreTaken) {
    HeadlessGame game;
    SerializablePlayerData data;
    for (int slot = 0; slot < 3; ++slot) {
        // Does nothing while a slot is free: the count stays at 3 through the loop, and only the
        // call after the third save makes it 4.
        Saves().AddSlotWhenFull();
        EXPECT_EQ(Saves().GetSaves().size(), 3u);
        ASSERT_TRUE(Saves().SaveData(data, slot));
    }
    Saves().AddSlotWhenFull();
    EXPECT_EQ(Saves().GetSaves().size(), 4u);
}

TEST(Saves, AFailedWriteIsNoSave) {
    // Declared before the game, so that the folder is destroyed after it.
    const TemporaryFolder folder;
    StartedGame game({}, {.dataFolder = folder.Path() / "data"});
    const std::string before = Store().GetString("playerData-0");
    const Ref<DataManager> data = DataManager::Instance();
    data->GameSavedEvent.Add(data.Get(), [] { FAIL() << "a failed save was announced"; });
    // A plain file now bears the folder's name, so nothing can be created inside it and the write
    // must fail.
    std::filesystem::remove_all(folder.Path() / "data");
    folder.Write("data", "a file where the folder was");

    game.Data().AddCurrency(5);
    EXPECT_FALSE(data->SavePlayerData());
    // The text in memory must not run ahead of the disk, or the game would go on with a save that
    // was never written.
    EXPECT_EQ(Store().GetString("playerData-0"), before);
    EXPECT_EQ(game.TakeErrors(""), 1);
    // The folder is put back while the game still runs, as the game closes only at the end of the
    // test.
    std::filesystem::remove(folder.Path() / "data");
    std::filesystem::create_directory(folder.Path() / "data");
}

TEST(Saves, WhatTheContentNoLongerHasIsSkippedAndAGiftIsSaved) {
    StartedGame game(
        {.region = "Atlantis",
         .edit =
             [](SerializablePlayerData& data) {
                 data.ownedDeployableItems = {{"Gone", 1}};
             }},
        {.files = {{"Resources/DeployableItemDefs/Gift.json", R"({"type": "DeployableItemDef", "maxStackSize": 5})"}}});
    // The save names a region that does not exist, so the game falls back to this one.
    EXPECT_EQ(SceneManager::Instance()->currentRegion->Name(), "Workshop");

    const auto gift = Resources::Load<ItemDef>("DeployableItemDefs/Gift");
    // With at most 5 in a stack, 7 gifts need two, so the count after the restart shows that both
    // were saved.
    InventoryManager::Instance()->deployablesInventory->AddItemAmount(gift, 7);
    ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
    game.Restart();
    EXPECT_EQ(InventoryManager::Instance()->deployablesInventory->GetItemAmount(gift), 7);
}

TEST(Saves, TheSkillButtonResumesWithTheSkillItHeld) {
    // Carried in the order of unlocking; an older save has no selection, and a renamed skill is none.
    const std::vector<std::string> carried = {"skill_nanoblaster", "skill_hoverboard", "skill_gravitygun"};
    struct Case {
        std::string saved;
        std::string objective;
        std::string selected;
    };
    // In turn: a saved skill that is still carried wins; without one, the skill that the current
    // objective needs is chosen; an unknown name counts as none; and with neither, the last skill
    // unlocked is taken.
    for (const auto& [saved, objective, selected] : {
             Case{"skill_hoverboard", "", "skill_hoverboard"},
             Case{"", "wake-the-board", "skill_hoverboard"},
             Case{"skill_gone", "wake-the-board", "skill_hoverboard"},
             Case{"", "", "skill_gravitygun"},
         }) {
        SCOPED_TRACE(saved + " " + objective);
        StartedGame game({.region = "Dunes", .edit = [&](SerializablePlayerData& data) {
                              data.skillsUnlocked = data.skillsActive = carried;
                              data.selectedSkill = saved;
                              if (objective.empty())
                                  return;
                              const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/OilForTheLamp")->Nodes();
                              // A save stores quest nodes by index, so the index is worked out
                              // from the name and the test does not depend on the order of the
                              // nodes in the quest.
                              const auto node = std::ranges::find(nodes, objective,
                                                                  [](const Ref<Node>& step) { return step->Name(); });
                              data.levelsUnlocked = {"Level 0", "Level 1"};
                              data.questsAvailable = {"OilForTheLamp"};
                              data.currentQuest = "OilForTheLamp";
                              data.currentQuestNodes = {static_cast<int>(node - nodes.begin())};
                          }});
        EXPECT_EQ(CharacterInputManager::Instance()->selectedSkill->Name(), selected);
    }

    StartedGame game({.region = "Dunes", .edit = [&](SerializablePlayerData& data) {
                          data.skillsUnlocked = data.skillsActive = carried;
                      }});
    CharacterInputManager& input = *CharacterInputManager::Instance();
    // One press per carried skill is enough to come round to any of them, and the limit keeps a
    // dead button from looping forever.
    for (int press = 0; press < Count(carried) && input.selectedSkill->Name() != "skill_hoverboard"; ++press)
        game.hands.Tap(Key::C);
    ASSERT_EQ(input.selectedSkill->Name(), "skill_hoverboard");
    ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
    game.Restart();
    // Without a saved selection the game would choose "skill_gravitygun", as in the last case
    // above, so this name can only come from the save.
    EXPECT_EQ(CharacterInputManager::Instance()->selectedSkill->Name(), "skill_hoverboard");
}

TEST(ItemContainer, TopsUpStacksFirstAndTakesFromTheEnd) {
    const std::string item = R"({"type": "ResourceItemDef", "maxStackSize": 5})";
    HeadlessGame game({.files = {{"A.json", item}, {"B.json", item}}});
    const Ref<ItemDef> a = Content::Load<ItemDef>("A");
    const Ref<ItemDef> b = Content::Load<ItemDef>("B");
    ItemContainer& bag = *CreateObject("Bag")->AddComponent<ItemContainer>();
    bag.maxSlots = 3;
    // Has to follow the line above, since the slots are made from that number.
    bag.CreateSlots();
    int changes = 0;
    bag.onContainerChanged.Add(&bag, [&changes] { ++changes; });
    const auto contents = [&bag] {
        std::string text;
        // An empty slot prints as a dash, while a slot that still has its item but none left
        // prints a zero, as in "A0".
        for (const ItemSlot& slot : bag.slots)
            text += slot.itemDef ? fmt::format("{}{} ", slot.itemDef->Name(), slot.stackSize) : "- ";
        return text;
    };

    // Returns what did not fit: 7 fill one stack of 5 and start another with 2.
    EXPECT_EQ(bag.AddItemAmount(a, 7), 0);
    EXPECT_EQ(contents(), "A5 A2 - ");
    // 3 top up the second stack and 5 fill the last slot, so 8 of the 14 fit and 6 are returned.
    EXPECT_EQ(bag.AddItemAmount(a, 14), 6);
    // Taken from the end: 5 from the third slot and 1 from the second. The third keeps its item
    // with a count of 0.
    EXPECT_EQ(bag.RemoveItemAmount(a, 6), 0);
    EXPECT_EQ(contents(), "A5 A4 A0 ");
    // There is no B in the bag, so both are returned as not removed.
    EXPECT_EQ(bag.RemoveItemAmount(b, 2), 2);
    // The used-up slot of the other item is free again and takes the new one.
    EXPECT_EQ(bag.AddItemAmount(b, 2), 0);
    EXPECT_EQ(contents(), "A5 A4 B2 ");
    // Five calls but four changes, as the removal that found nothing is not announced.
    EXPECT_EQ(changes, 4);
}

}
}
