/*
 * Plays a started game through the popups for found collectable pieces and their reward. The
 * fixture leaves the inventory one piece short of a full set, so a single FindPiece sets off the
 * pickup and the popup together. The tests then answer with keyboard choices and check which page
 * shows and what the save lists as claimed. One test holds the popup back behind a spoken line,
 * and the last leaves the fixture aside to run the content validator over two small collectables.
 */
#include "characters/entities/Character.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/dialogue/TypeWriterText.h"
#include "support/StartedGame.h"
#include "support/players/MenuPlayer.h"
#include "ui/UIManager.h"
#include "ui/popups/ItemPopupPages.h"
#include "ui/popups/ItemPopupsController.h"
#include "world/loot/ItemDrop.h"
#include "world/loot/ItemDropEntity.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {

using namespace Engine;
using namespace UI::Menus;

namespace {

class ItemPopups : public testing::Test {
protected:
    ItemPopups() {
        // A new game holds a stack of one, with no piece found: three more leave the last to find.
        InventoryManager::Instance()->collectablesInventory->AddItemAmount(ship, 3);
        game.Step();
    }

    /// A piece of the ship where the player stands, who picks it up at once.
    void FindPiece() {
        const Ref<SceneObject> piece = game.Spawn("Templates/Loot/Piece");
        piece->GetComponent<ItemDropEntity>()->SetItemData(Content::Load<ItemDrop>("Assets/Drops/ModelShipPiece"));
        piece->SetPosition(StartedGame::Player().Owner().Position());
        ASSERT_TRUE(game.RunUntil([&piece] { return !piece; }, 1));
        // The callers look for the popup right after this, so it gets half a second to open.
        game.Run(0.5f);
    }

    // A page counts as shown only while the controller is open and the page's object is active
    // along with its parents.
    template <class Page>
    static bool Shows() {
        const Ref<ItemPopupsController> popups = UIManager::Instance()->ItemDetails();
        return popups->IsOpen() && popups->GetPage<Page>()->Owner().ActiveInHierarchy();
    }

    // Members are set up in this order: the player takes the game and its hands, and the
    // constructor's body already needs the ship.
    StartedGame game;
    MenuPlayer player{game, game.hands, MenuDevice::Keyboard};
    Ref<CollectableItemDef> ship = Content::Load<CollectableItemDef>("Assets/Collectables/ModelShip");
};

}

TEST_F(ItemPopups, TheLastPieceOffersTheRewardOnceAndOnlyOnce) {
    FindPiece();
    ASSERT_TRUE(Shows<NewCollectablePage>());
    // The popup tells the text of the piece just found, which for the last piece is the last in
    // the list.
    EXPECT_EQ(UIManager::Instance()->ItemDetails()->GetPage<NewCollectablePage>()->Description()->GetText(),
              ship->Descriptions().back());
    player.Choose("Piece/Panel/Exit");
    ASSERT_TRUE(Shows<AllCollectablesFoundPage>());
    player.Choose("Claim reward");
    ASSERT_TRUE(Shows<NewRewardPage>());
    EXPECT_FALSE(Shows<AllCollectablesFoundPage>());
    // The claim is in the save while the reward page is still open, so it does not depend on how
    // that page is left.
    EXPECT_THAT(StartedGame::Data().claimedRewards, testing::ElementsAre("ShipwrightsCrown"));
    player.Choose("Reward/Panel/Exit");
    EXPECT_FALSE(UIManager::Instance()->ItemDetails()->IsOpen());

    // A piece found after the claim must not lead to a second one.
    FindPiece();
    player.Choose("Piece/Panel/Exit");
    EXPECT_FALSE(UIManager::Instance()->ItemDetails()->IsOpen());
    // The details page has a claim button of its own, which must stay hidden once the reward has
    // been claimed through the other page.
    UIManager::Instance()->ItemDetails()->ShowItem(InventoryManager::Instance()->collectablesInventory->slots[0]);
    game.Step();
    EXPECT_FALSE(UIManager::Instance()->ItemDetails()->GetPage<ItemDetailsPage>()->ClaimButton()->Owner().ActiveSelf());
    EXPECT_THAT(StartedGame::Data().claimedRewards, testing::ElementsAre("ShipwrightsCrown"));
}

TEST_F(ItemPopups, APiecePickedUpWhileSomeoneSpeaksWaitsUntilTheirLineIsRead) {
    DialogueSystem& dialogue = *UIManager::Instance()->dialogueSystem;
    dialogue.speaker = Content::Load<CharacterDef>("Resources/CharacterDefs/Bram");
    dialogue.typeWriter->targetString = "My quay is crab free! Take these coins, and my picture stand for your yard.";
    // The line was put straight into the typewriter, so the test itself has to close the box once
    // the line is skipped.
    dialogue.onDialogueSkipped.Add(&dialogue, [&dialogue](int) { dialogue.Hide(); });
    dialogue.StartDialogue();
    game.Run(0.5f);
    ASSERT_TRUE(dialogue.isOpen);

    FindPiece();
    // Together with the half second in FindPiece this is far longer than the popup needs when
    // nobody speaks, so a closed popup here is one that waits.
    game.Run(2);
    EXPECT_FALSE(UIManager::Instance()->ItemDetails()->IsOpen()) << "the popup covers the line";
    ASSERT_TRUE(game.RunUntil([&] { return dialogue.confirmationButton->Owner().ActiveInHierarchy(); }, 10));
    game.hands.Tap(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return Shows<NewCollectablePage>(); }, 2));
    EXPECT_FALSE(dialogue.isOpen);
}

TEST_F(ItemPopups, TheDetailsPageClaimsACompleteSetOnceAndStepsBackToIt) {
    // The fixture left a stack of four, which is three pieces found. This one makes it five, and
    // the set of four is complete without a pickup.
    InventoryManager::Instance()->collectablesInventory->AddItemAmount(ship, 1);
    const Ref<ItemPopupsController> popups = UIManager::Instance()->ItemDetails();
    const Ref<ItemDetailsPage> details = popups->GetPage<ItemDetailsPage>();
    popups->ShowItem(InventoryManager::Instance()->collectablesInventory->slots[0]);
    game.Run(0.5f);
    ASSERT_TRUE(details->ClaimButton()->Owner().ActiveSelf());
    // With the whole set found, the page joins the texts of all four pieces, with a blank line
    // between them.
    EXPECT_EQ(details->Description()->GetText(),
              fmt::format("{}\n\n{}\n\n{}\n\n{}", ship->Descriptions()[0], ship->Descriptions()[1],
                          ship->Descriptions()[2], ship->Descriptions()[3]));
    player.Choose("Claim reward");
    ASSERT_TRUE(Shows<NewRewardPage>());
    // The cancel action steps back past the reward page without telling it.
    game.hands.Tap(Key::Escape);
    game.Run(0.5f);
    ASSERT_TRUE(Shows<ItemDetailsPage>());
    EXPECT_FALSE(details->ClaimButton()->Owner().ActiveSelf());
    EXPECT_THAT(StartedGame::Data().claimedRewards, testing::ElementsAre("ShipwrightsCrown"));
}

// Only Mute lacks descriptions, so exactly one error is expected. A second one would mean that
// Told is refused although it has its text.
TEST(CollectableContent, TheCheckWantsATextForThePieces) {
    HeadlessGame game(
        {.files = {{"Assets/Test/Mute.json", R"({"type": "CollectableItemDef", "maxStackSize": 2})"},
                   {"Assets/Test/Told.json",
                    R"({"type": "CollectableItemDef", "maxStackSize": 2, "_descriptions": ["A piece."]})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Assets/Test/Mute", "Assets/Test/Told"});
    EXPECT_EQ(game.TakeErrors("a collectable needs a text for its pieces"), 1);
}

}
