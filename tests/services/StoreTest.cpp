/*
 * Buys from the vending machine, or directly from the purchase manager, and checks coins, owned
 * products and what they unlock in the player's data. The customer and the purchase manager use
 * product ids such as deep_diver, while cards and assets are looked up by names such as DeepDiver.
 * The save's coins are chosen so that a price is just covered or just missed. Restarting the game
 * shows what was really saved, and opening the machine anew shows which products are still on
 * offer.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "services/ads/AdsManager.h"
#include "services/store/Products.h"
#include "services/store/PurchaseManager.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/Customer.h"
#include "support/players/HubPlayer.h"
#include "ui/UIManager.h"
#include "ui/store/VendingCategory.h"
#include "ui/store/VendingItem.h"
#include "ui/store/VendingMachineController.h"
#include "ui/store/VendingMachinePage.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using namespace UI::Menus;
using testing::ElementsAre;

// The values are captured by copy, because the edit runs only after this function has returned.
SaveSetup WithCoins(int coins, std::vector<std::string> owned = {}) {
    return {.edit = [=](SerializablePlayerData& data) {
        data.currency = coins;
        data.ownedGameProducts = owned;
    }};
}

Ref<GameProduct> Product(const std::string& name) {
    return Content::Load<GameProduct>("Assets/Products/" + name);
}

VendingMachineController& Machine() {
    return *UIManager::Instance()->vendingSystem;
}

void OpenMachine(HeadlessGame& game) {
    Machine().Open();
    game.Run(0.3f);
}

/// None when the product is not on offer.
Ref<VendingItem> CardOf(const std::string& name) {
    for (const auto& category : Machine().GetPage<VendingMachinePage>()->Categories()) {
        if (const Ref<VendingItem> card = category->FindItem(Product(name)))
            return card;
    }
    return {};
}

std::string ErrorShown() {
    return FindOnScreen("Error/Panel/Message")->GetComponent<Text>()->GetText();
}

class StoreByDevice : public testing::TestWithParam<Device> {};

TEST_P(StoreByDevice, AnOutfitIsBoughtKeptAndWorn) {
    StartedGame game(WithCoins(150), {.platform = PlatformFor(GetParam())});
    const Seat seat(game, game.hands, GetParam());
    Customer customer(seat);
    HubPlayer hub(seat);
    hub.Use("VendingMachine");
    // The corsair costs more than the 150 coins, so its button is dead and trying to buy it
    // changes nothing.
    EXPECT_FALSE(CardOf("JollyCorsair")->InGameBuyButton()->Interactable());
    customer.Buy("jolly_corsair");
    EXPECT_EQ(game.Data().currency, 150);

    customer.Buy("deep_diver");
    // The outfit costs exactly the 150 coins, so a price equal to the purse is still covered.
    EXPECT_EQ(FindOnScreen("Purse/Amount")->GetComponent<Text>()->GetText(), "0");
    EXPECT_FALSE(CardOf("DeepDiver")->InGameBuyButton()->Owner().ActiveSelf());
    EXPECT_EQ(CardOf("DeepDiver")->Fill()->GetColor(), Product("DeepDiver")->primary);
    customer.LeaveStore();
    EXPECT_FALSE(UIManager::Instance()->IsMenuOpen());

    game.Restart();
    EXPECT_EQ(game.Data().currency, 0);
    EXPECT_THAT(game.Data().ownedGameProducts, ElementsAre("deep_diver"));
    hub.Use("Wardrobe");
    // The wardrobe is a place of its own: a scene is loaded on the way in and another on the way
    // out.
    game.AwaitArrival();
    MenuPlayer menus(seat);
    for (const char* control : {"Tabs/Extras", "Diver", "Done"})
        menus.Choose(control);
    game.AwaitArrival();
    EXPECT_THAT(game.Data().selectedCharacterMaps, testing::Contains("outfit_diver"));
}

// The trunk costs 400 and the racer 60. With 459 coins the trunk is covered when the machine
// opens, but after the racer only 399 are left, one too few, so the purchase itself has to refuse.
TEST_P(StoreByDevice, APriceThatIsNoLongerCoveredLeadsToTheErrorPageAndBackToTheCard) {
    StartedGame game(WithCoins(459), {.platform = PlatformFor(GetParam())});
    const Seat seat(game, game.hands, GetParam());
    Customer customer(seat);
    OpenMachine(game);
    customer.Buy("dune_racer");
    customer.Buy("dress_up_trunk");
    EXPECT_EQ(ErrorShown(), "Player does not have the currency required for this item");
    EXPECT_EQ(game.Data().currency, 399);

    // The tab key must do nothing behind the error page, or the selection could not return to the
    // trunk's card.
    game.hands.Tap(Key::Q);
    MenuPlayer(seat).Choose("Never mind");
    EXPECT_EQ(EventSystem::Current().Selected(), &CardOf("DressUpTrunk")->Owner());
    // The shelf still works after the error: at 120 coins this one is covered by the 399.
    customer.Buy("head_keeper");
    EXPECT_THAT(game.Data().ownedGameProducts, ElementsAre("dune_racer", "head_keeper"));
}

INSTANTIATE_TEST_SUITE_P(Store, StoreByDevice, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

TEST(Store, ACollectionGrantsEachOfItsProductsOnceAndRedrawsTheirCards) {
    StartedGame game(WithCoins(1000));
    Customer customer({game, game.hands, Device::Keyboard});
    OpenMachine(game);
    customer.Buy("head_keeper");
    customer.Buy("dress_up_trunk");
    EXPECT_EQ(game.Data().currency, 1000 - 120 - 400);
    // The trunk's own id is entered before those of the products it brings, and the head bought
    // earlier is not entered a second time.
    EXPECT_THAT(game.Data().ownedGameProducts,
                ElementsAre("head_keeper", "dress_up_trunk", "dune_racer", "deep_diver", "jolly_corsair"));
    EXPECT_EQ(std::ranges::count(game.Data().unlockedCharacterMaps, "outfit_keeper"), 1);
    EXPECT_THAT(game.Data().unlockedCharacterMaps, testing::Contains("facegear_patch"));
    EXPECT_FALSE(CardOf("JollyCorsair")->InGameBuyButton()->Owner().ActiveSelf());
}

TEST(Store, ACollectionWhoseContentsWereAllBoughtTakesNoCoinsAndLeavesTheShelf) {
    // Three outfits are owned from the start, and buying the racer completes the set while the
    // machine is open. The trunk's card is still on the shelf then, so the refusal has to come
    // from the purchase.
    StartedGame game(WithCoins(1000, {"head_keeper", "deep_diver", "jolly_corsair"}));
    Customer customer({game, game.hands, Device::Keyboard});
    OpenMachine(game);
    customer.Buy("dune_racer");
    customer.Buy("dress_up_trunk");
    EXPECT_EQ(ErrorShown(), "This item is not available");
    // Ids are compared with their capitals, so this one names no product.
    PurchaseManager::Instance()->BuyProductID("Dune_Racer");
    EXPECT_EQ(game.CountLogged("BuyProductID FAIL. Game Product does not exist with id Dune_Racer"), 1);
    // Only the racer's 60 coins are gone; neither failed purchase took any.
    EXPECT_EQ(game.Data().currency, 940);

    // The shelf is filled when the machine opens, so the trunk disappears only now.
    Machine().Close();
    OpenMachine(game);
    EXPECT_FALSE(CardOf("DressUpTrunk"));
    EXPECT_FALSE(CardOf("QuietCrossing")) << "a desktop has no ads to remove";
}

// A fountain already stands in the garden, so the pack brings the beehive but no second fountain.
// Buying the pack twice must not add another beehive either.
TEST(Store, APackGivesOnlyThePropsThatAreNeitherHeldNorPlaced) {
    StartedGame game({.edit = [](SerializablePlayerData& data) {
        data.currency = 1000;
        data.deployedItems.emplace_back("Fountain", 0, 0);
    }});
    PurchaseManager::Instance()->BuyProductID("busy_garden");
    PurchaseManager::Instance()->BuyProductID("busy_garden");
    // The inventory is built again from the save, so the amounts below are the stored ones.
    game.Restart();
    const auto held = [](const std::string& name) {
        const auto item = Resources::Load<DeployableItemDef>("DeployableItemDefs/" + name);
        return InventoryManager::Instance()->deployablesInventory->GetItemAmount(item);
    };
    EXPECT_EQ(held("Fountain"), 0);
    EXPECT_EQ(held("Beehive"), 1);
    EXPECT_THAT(game.Data().ownedGameProducts, ElementsAre("busy_garden"));
}

TEST(Store, ProductsDoWithoutTheAdsAndTheInventory) {
    StartedGame game(WithCoins(1000, {"quiet_crossing"}), {.platform = Platform::Android});
    // With both managers gone, the products have to fall back on the player's data alone.
    AdsManager::Instance()->DestroyThyself();
    InventoryManager::Instance()->DestroyThyself();

    EXPECT_TRUE(Product("QuietCrossing")->IsAvailable()) << "it is owned";
    Product("QuietCrossing")->Redeem();
    game.Data().ownedGameProducts.clear();
    EXPECT_FALSE(Product("QuietCrossing")->IsAvailable()) << "there are no ads to remove";

    game.Data().deployedItems.emplace_back("Fountain", 0, 0);
    // Counts the entries of that name in the save, not the amount an entry stands for.
    const auto holds = [&game](const std::string& name) {
        return std::ranges::count(game.Data().ownedDeployableItems, name, &ItemInfo::itemDefName);
    };
    const auto kinds = game.Data().ownedDeployableItems.size();
    for (int purchase = 0; purchase < 2; ++purchase)
        PurchaseManager::Instance()->BuyProductID("busy_garden");
    EXPECT_THAT(game.Data().ownedGameProducts, ElementsAre("busy_garden"));
    EXPECT_EQ(holds("Beehive"), 1);
    EXPECT_EQ(holds("Fountain"), 0);
    // Two purchases add a single entry in all, the beehive, so nothing else slipped in.
    EXPECT_EQ(game.Data().ownedDeployableItems.size(), kinds + 1);
}

TEST(Store, TheRemovalOfAdsOutlastsARestart) {
    StartedGame game(WithCoins(100), {.platform = Platform::Android});
    EXPECT_TRUE(AdsManager::Instance()->CanShowAds());
    OpenMachine(game);
    Customer({game, game.hands, Device::Touch}).Buy("quiet_crossing");
    EXPECT_FALSE(AdsManager::Instance()->CanShowAds());
    game.Restart();
    // The new ads manager has to learn of the purchase from the save, since the one that saw it is
    // gone.
    EXPECT_FALSE(AdsManager::Instance()->CanShowAds());
}

TEST(Store, AnEmptyShelfSaysSoAndTabsDoNotWrap) {
    // Replacing the manager's template leaves a single product for sale, so the bundles tab is
    // empty.
    StartedGame game({}, {.files = {{"Templates/Managers/PurchaseManager.json", R"({"type": "Template",
        "components": {"PurchaseManager": {"_products": ["Assets/Products/DuneRacer"]}}})"}}});
    OpenMachine(game);
    // Q leads to the shelf with the one card. The first E moves on to the bundles, where the
    // selection rests on the tab for want of a card, and the second E stays there instead of
    // coming round to the first tab.
    for (const auto& [key, selected] : {std::pair{Key::Q, "Card"}, {Key::E, "Bundles"}, {Key::E, "Bundles"}}) {
        game.hands.Tap(key);
        game.Step(2);
        EXPECT_THAT(SelectedName(), testing::StartsWith(selected));
    }
    EXPECT_EQ(FindOnScreen("SoldOut/Text")->GetComponent<Text>()->GetText(),
              "Sorry, there are currently no Bundles available. ");
}

}
}
