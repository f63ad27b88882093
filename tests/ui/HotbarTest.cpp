/*
 * Opens the hotbar in a started game by keyboard, gamepad, touch and mouse, and checks what its
 * slots show, which tab is in view and who owns the input. The fixture loads four small item
 * definitions, binds the HUD's hotbar and item list, and replaces the usual effect of a click with
 * a record in used. Opening the bar switches the current action map to UI, and closing it has to
 * give PlayerCharacter back. Tabs are told apart by the inventory that the list's container points
 * to.
 */
#include "characters/CharacterInputManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/dialogue/TypeWriterText.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/HudPlayer.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/inventory/HotbarController.h"
#include "ui/inventory/HotbarTab.h"
#include "ui/inventory/InventoryButtonElement.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/notifications/NotificationsController.h"

#include <array>
#include <functional>

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

// Pieces has a stack limit of three and three sprites besides its icon, with a different picture
// in each place, so a test can tell from the picture which one a given stack picks.
const GameSetup items{
    .files = {
        {"Assets/Test/Key.json",
         R"({"type": "ResourceItemDef", "maxStackSize": 9, "icon": "Art/Hud/tab-pockets.svg"})"},
        {"Assets/Test/Flag.json", R"({"type": "ResourceItemDef", "maxStackSize": 9, "icon": "Art/Hud/flag.svg"})"},
        {"Assets/Test/Card.json",
         R"({"type": "CollectableCardDef", "maxStackSize": 3, "_front": "Art/Hud/rosette.svg"})"},
        {"Assets/Test/Pieces.json", R"({"type": "CollectableItemDef", "maxStackSize": 3, "icon": "Art/Icons/heart.svg",
        "_sprites": ["Art/Hud/bag.svg", "Art/Hud/flag.svg", "Art/Icons/coin.svg"]})"}}};

// Members are built in the order written. The game has to come first, because the references below
// it are taken from singletons of the running game, and the constructor's body uses them in turn.
class HotbarTest : public testing::Test {
protected:
    HotbarTest() {
        game.Step();
        // What using an item does is the input manager's business.
        list.OnItemClicked.RemoveAll(CharacterInputManager::Instance().Get());
        // Names are added in the order of the clicks, so a test can compare the whole sequence.
        // The handler leaves the stock as it was, which lets one test use the same items several
        // times.
        list.OnItemClicked.Add(&list, [this](const ItemSlot& slot) { used.push_back(slot.itemDef->Name()); });
    }

    static Ref<ItemDef> Item(const std::string& name) { return Content::Load<ItemDef>("Assets/Test/" + name); }
    // Tells who receives input: UI while the bar is open, PlayerCharacter once the player has the
    // controls back.
    std::string Map() const { return hud.InputService()->CurrentActionMap()->Name(); }

    StartedGame game{{}, items};
    Hands& hands = game.hands;
    OnScreenControlsSystem& hud = *UIManager::Instance()->onScreenControlsSystem;
    UI::OnScreenControls::HotbarController& hotbar = *hud.hotbarExpand;
    ItemContainerUI& list = *hud.hotbarUI;
    InventoryManager& inventory = *InventoryManager::Instance();
    std::vector<std::string> used;
};

TEST_F(HotbarTest, SlotsShowEachKindOfItem) {
    struct Case {
        std::string item;
        int stack;
        std::string picture, count;
    };
    // For Pieces the count is one below the stack, over one below the limit: a stack of 1 out of 3
    // reads 0/2 with the first sprite, 2 reads 1/2 with the second, and the full 3 reads 2/2 with
    // the plain icon instead of the third sprite. A card stays unknown at 1 and shows its front at
    // 2, with no count either way.
    const Case cases[] = {{"Key", 7, "tab-pockets", "x7"}, {"Pieces", 1, "bag", "0/2"},
                          {"Pieces", 2, "flag", "1/2"},    {"Pieces", 3, "heart", "2/2"},
                          {"Card", 1, "card-unknown", ""}, {"Card", 2, "rosette", ""}};
    UI::InventoryButtonElement& slot = *list.inventoryButtons[0];
    for (const Case& shown : cases) {
        list.container->Clear();
        list.RefreshUI();
        // The emptied slot has to stop responding first, or the last check in the loop would prove
        // nothing.
        EXPECT_FALSE(slot.button->Interactable());
        // No refresh follows: the slot has to redraw itself from the change in the container.
        list.container->AddItemAmount(Item(shown.item), shown.stack);
        // Cards have an image of their own, so whichever of the two is active is the picture on
        // view.
        const Image& picture = slot.cardIcon->Owner().ActiveSelf() ? *slot.cardIcon : *slot.icon;
        EXPECT_EQ(picture.GetSprite()->Name(), shown.picture);
        EXPECT_EQ(slot.stackText->GetText(), shown.count);
        EXPECT_TRUE(slot.button->Interactable()) << "a slot that was empty responds once it is filled";
    }
}

TEST_F(HotbarTest, EveryDeviceUsesAnItemFromAnotherTabAndClosesTheBar) {
    inventory.resourcesInventory->AddItemAmount(Item("Flag"), 1);
    // Key goes in second and so lies in slot 1, which means that a device has to get past the
    // first slot to reach it.
    inventory.resourcesInventory->AddItemAmount(Item("Key"), 1);
    inventory.cardsInventory->AddItemAmount(Item("Card"), 2);
    using enum HudPlayer::Device;
    // The using enum above brings the device names into this function, where Gamepad now means the
    // enumerator and hides the engine's type.
    for (const HudPlayer::Device device : {Keyboard, Gamepad, Touch}) {
        SCOPED_TRACE(EnumName(device));
        // The whole list is compared in each round, so the names left by the last device have to
        // go.
        used.clear();
        HudPlayer player({game, hands, device});
        player.UseItem(*Item("Key"));
        player.UseItem(*Item("Card"));
        EXPECT_EQ(used, (std::vector<std::string>{"Key", "Card"}));
        // Using an item leaves the bar open, so the map is still UI until the player closes it.
        EXPECT_EQ(Map(), "UI");
        player.CloseHotbar();
        EXPECT_EQ(Map(), "PlayerCharacter");
        EXPECT_EQ(Time::Scale(), 1) << "the press that closes the bar must not pause";
    }
}

TEST_F(HotbarTest, AfterAnItemsCardIsClosedTheBagStillAnswersToItsOwnKey) {
    // Puts back the handler that the fixture removed, as this test needs the real effect of using
    // a card: it opens as a menu over the bar.
    list.OnItemClicked.Add(CharacterInputManager::Instance().Get(), &CharacterInputManager::TryUseItem);
    const auto card = Content::Load<ItemDef>("Assets/Cards/HarbourCard");
    inventory.cardsInventory->AddItemAmount(card, 2);
    HudPlayer({game, hands, HudPlayer::Device::Keyboard}).UseItem(*card);
    game.Run(0.5f);
    ASSERT_TRUE(UIManager::Instance()->IsMenuOpen());

    hands.Tap(Key::Escape);
    game.Run(0.5f);
    // The expanded bar does not count as an open menu: IsMenuOpen is false here while isExpanded
    // is still true.
    ASSERT_FALSE(UIManager::Instance()->IsMenuOpen());
    EXPECT_TRUE(hotbar.isExpanded);
    const auto* icons = hud.InputService()->FindButtonIcons(hud.InputService()->CurrentControlScheme());
    // Once the card is gone, the toggle has to wear the hotbar picture of the scheme in use again,
    // and the next Tab has to reach the bar.
    EXPECT_EQ(hotbar.ToggleIcon()->GetSprite(), icons->Hotbar().primary);
    hands.Tap(Key::Tab);
    EXPECT_FALSE(hotbar.isExpanded);
    EXPECT_EQ(Map(), "PlayerCharacter");
}

TEST_F(HotbarTest, AnItemThatIsAskedForIsShownMarkedInItsTabUntilTheAskEnds) {
    inventory.resourcesInventory->AddItemAmount(Item("Flag"), 1);
    inventory.resourcesInventory->AddItemAmount(Item("Key"), 1);
    const auto marked = [this] {
        std::vector<std::string> slots;
        for (const Ref<UI::InventoryButtonElement>& slot : list.inventoryButtons) {
            // A slot is marked when its background wears that slot's own highlight sprite. Slots
            // are reported by object name, counted from zero, so "slot 1" is the second in the
            // row.
            if (slot->background->GetSprite() == slot->highLightedSlotBackground)
                slots.push_back(slot->Owner().Name());
        }
        return slots;
    };
    // The ask ends when the objective is done, or when the player leaves the scene while still at the place.
    const std::array<std::pair<const char*, std::function<void(ObjectiveTrigger&)>>, 2> endings{{
        {"dismissed", [](ObjectiveTrigger& trigger) { trigger.Dismiss(); }},
        {"left behind",
         [this](ObjectiveTrigger&) {
             // Travelling leaves the trigger behind without dismissing it. The list is redrawn by
             // hand after the arrival, so that the marks are read from slots drawn since then.
             SceneManager::Instance()->GoToScene("Market");
             game.AwaitArrival();
             list.RefreshUI();
         }},
    }};
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // A fresh trigger is made for each round, since the one before has been dismissed.
        const Ref<SceneObject> area = CreateObject("Trigger");
        area->AddComponent<CircleCollider2D>()->SetTrigger(true);
        const Ref<ObjectiveTrigger> trigger = area->AddComponent<ObjectiveTrigger>();
        trigger->actionType = ObjectiveActionType::UseItem;
        trigger->itemToUse = Item("Key").As<ResourceItemDef>();

        CharacterInputManager::Instance()->SetTargetObjectiveTrigger(trigger);
        game.Step();
        // Setting the target is enough to turn the list to the resources; no key has been pressed
        // yet.
        EXPECT_EQ(list.container, inventory.resourcesInventory);
        EXPECT_EQ(marked(), std::vector<std::string>{"slot 1"});
        // Flag already has a slot with room in it, so one more changes the list without moving
        // Key. Q then turns to the neighbouring tab and E comes back.
        inventory.resourcesInventory->AddItemAmount(Item("Flag"), 1);
        hands.Tap(Key::Q);
        hands.Tap(Key::E);
        EXPECT_EQ(marked(), std::vector<std::string>{"slot 1"}) << "through a redraw and a change of tab";

        end(*trigger);
        EXPECT_TRUE(marked().empty());
        // The next round has to start with the bar closed, as this one did.
        hotbar.Shrink();
        game.Step();
    }
}

TEST_F(HotbarTest, EveryWayOfClosingGivesThePlayersMapBack) {
    // The third way never touches the bar: it sets the player's map directly, and the bar has to
    // notice and close itself.
    const std::function<void()> ways[] = {
        [this] { hands.Tap(Key::Tab); },
        [this] {
            hands.Click({640, 600});
        },
        [this] { hud.InputService()->SetCurrentActionMap(hud.InputService()->Controls().PlayerCharacter()); },
        [this] {
            // The flag stays on after this round, so the way that sets it comes last. The run goes
            // 0.1 past the cooldown to be sure that it has elapsed.
            hotbar.useCooldown = true;
            game.Run(hotbar.retractCooldown + 0.1f);
        }};
    for (const auto& close : ways) {
        // Tab opens a closed bar and closes an open one, so each round relies on the one before
        // having closed it. After a failure here, the rounds that follow would fail as well.
        hands.Tap(Key::Tab);
        EXPECT_EQ(Map(), "UI");
        EXPECT_EQ(SelectedName(), "slot 0");
        close();
        EXPECT_FALSE(hotbar.isExpanded);
        // Left active, the area could go on taking clicks once the bar is gone.
        EXPECT_FALSE(hotbar.ClickAwayArea()->Owner().ActiveSelf());
        EXPECT_EQ(Map(), "PlayerCharacter");
    }
}

// The debug tools hide the controls without locking them. A trigger that asks for an item then opens the bag where
// neither the cancel nor the hotbar action can reach it, and the player's map would be gone for good.
TEST_F(HotbarTest, HiddenControlsKeepTheBagShutAndThePlayersMap) {
    CharacterInputManager& input = *CharacterInputManager::Instance();
    input.AddInputHideRequest(&hud);
    game.Step();
    // A request made while the controls are hidden has to be refused, not put off: the bar is
    // still shut and the map still the player's after another step.
    hud.ExpandHotbar();
    game.Step();
    EXPECT_FALSE(hotbar.isExpanded);
    EXPECT_EQ(Map(), "PlayerCharacter");

    input.RemoveInputHideRequest(&hud);
    // The step lets the HUD see that the hide request is gone before the bar is asked for again.
    game.Step();
    hud.ExpandHotbar();
    EXPECT_EQ(Map(), "UI");
    hands.Tap(Key::Escape);
    EXPECT_EQ(Map(), "PlayerCharacter");
}

TEST_F(HotbarTest, AMenuOverTheBarHasTheKeysToItself) {
    hands.Tap(Key::Tab);
    UIManager::Instance()->notifications->GoldReward(1);
    // Without the reward on top, Tab would close the bar and E would turn to the next tab. The
    // unchanged container shows that E did nothing, and isExpanded further down shows the same for
    // Tab.
    hands.Tap(Key::Tab);
    hands.Tap(Key::E);
    EXPECT_EQ(list.container, inventory.collectablesInventory);

    // Escape takes off one layer at a time: the first press closes the reward and gives the focus
    // back to slot 0, the second closes the bar.
    hands.Tap(Key::Escape);
    EXPECT_TRUE(hotbar.isExpanded);
    EXPECT_EQ(SelectedName(), "slot 0");
    hands.Tap(Key::Escape);
    EXPECT_EQ(Map(), "PlayerCharacter");
}

TEST_F(HotbarTest, ALineOfDialogueThatBeginsAsATabTurnsKeepsItsButtonSelected) {
    DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
    hands.Tap(Key::Tab);
    // The tab is selected and the dialogue started with no step in between, so both claim the
    // focus in the same frame. The turn of the tab must not take it from the dialogue's button
    // afterwards.
    hotbar.Tabs().at(1)->Toggle()->Select();
    CharacterInputManager::Instance()->AddInputHideRequest(&box);
    box.typeWriter->targetString = "Two down!";
    box.StartDialogue();
    game.Step(2);
    EXPECT_EQ(SelectedName(), "Confirm");
}

TEST_F(HotbarTest, TabsDoNotWrapAndALongListScrollsToTheSelection) {
    hands.Tap(Key::Tab);
    // Q on the first tab has to stay there instead of jumping to the last.
    hands.Tap(Key::Q);
    EXPECT_EQ(list.container, inventory.collectablesInventory);
    for (int press = 0; press < 5; ++press)
        hands.Tap(Key::E);
    ASSERT_EQ(list.container, inventory.deployablesInventory);

    // Nine is Key's stack limit, so this is enough for a full stack in each slot: 20 slots would
    // take 180.
    list.container->AddItemAmount(Item("Key"), 9 * Count(list.container->slots));
    // The selection starts at slot 0, so twelve steps lead to slot 12.
    for (int press = 0; press < 12; ++press)
        hands.Tap(Key::D);
    game.Run(0.5f);
    EXPECT_EQ(SelectedName(), "slot 12");
    // Anything from 340 to 940 will do: the list has to bring the slot into view, not centre it.
    EXPECT_NEAR(ScreenPointOf("slot 12").x, 640, 300);
}

// The props of the first quests fill more than one view of the row: arrows show that it goes on, and the mouse scrolls
// it by them or by dragging the row.
TEST_F(HotbarTest, ArrowsShowThatALongRowGoesOnAndTheMouseScrollsItByThemOrByDragging) {
    for (const char* prop : {"Anchor", "Beehive", "Bench", "BlossomTree", "Fountain", "GameAlchemy", "GameAstrolabe",
                             "GameHoverboard", "GameMedicine", "GamePuzzle", "LampPost", "Parasol"})
        inventory.deployablesInventory->AddItemAmount(
            Content::Load<ItemDef>(std::string("Resources/DeployableItemDefs/") + prop), 1);
    hands.Click(ScreenPointOf("Hotbar/Bag"));
    game.Run(0.5f);
    hands.Click(ScreenPointOf("Tabs/Props"));
    game.Run(0.3f);
    ASSERT_EQ(list.container, inventory.deployablesInventory);

    const Ref<SceneObject> backArrow = hotbar.Owner().Find("Back");
    const Ref<SceneObject> onArrow = hotbar.Owner().Find("On");
    // Checked before the references below are taken, as an empty Ref must not be dereferenced.
    ASSERT_TRUE(backArrow && onArrow);
    const SceneObject& back = *backArrow;
    const SceneObject& on = *onArrow;
    // The row slides to the left as it goes on, so its local x falls. The sign is turned to make a
    // larger number mean further along: an x of -350 gives 350.
    const auto scrolled = [this] { return -list.Owner().LocalPosition().x; };
    // An arrow lies beside the row, not over a prop in view.
    const auto arrowsCoverNoProp = [&] {
        // The row's parent is the window it is seen through. Slots wholly outside that window are
        // skipped below, since an arrow may well lie over those.
        const Rect view = RectTransform::Of(*list.Owner().Parent()).ScreenRect();
        for (const Ref<SceneObject>& arrow : {backArrow, onArrow}) {
            if (!arrow->ActiveInHierarchy())
                continue;
            const Rect arrowBox = RectTransform::Of(*arrow).ScreenRect();
            for (const Ref<SceneObject>& slot : list.inventoryButtonObjects) {
                const Rect slotBox = RectTransform::Of(*slot).ScreenRect();
                if (slotBox.Overlaps(view)) {
                    EXPECT_FALSE(arrowBox.Overlaps(slotBox)) << arrow->Name() << " over " << slot->Name();
                }
            }
        }
    };
    // Nothing lies before the start of the row, so just the onward arrow shows.
    EXPECT_FALSE(back.ActiveInHierarchy());
    ASSERT_TRUE(on.ActiveInHierarchy());
    arrowsCoverNoProp();

    hands.Click(ScreenPointOf(on));
    game.Run(0.5f);
    const float afterOneClick = scrolled();
    EXPECT_GT(afterOneClick, 300);
    EXPECT_TRUE(back.ActiveInHierarchy());
    // Ten clicks are the limit, so an arrow that never goes away fails the check below instead of
    // keeping the loop running for ever.
    for (int click = 0; click < 10 && on.ActiveInHierarchy(); ++click) {
        hands.Click(ScreenPointOf(on));
        game.Run(0.5f);
    }
    EXPECT_FALSE(on.ActiveInHierarchy());
    arrowsCoverNoProp();
    const Rect view = RectTransform::Of(*list.Owner().Parent()).ScreenRect();
    EXPECT_LE(RectTransform::Of(*list.inventoryButtonObjects.back()).ScreenRect().max.x, view.max.x + 1)
        << "the last prop shows whole at the end";

    hands.Click(ScreenPointOf(back));
    game.Run(0.5f);
    // The bound allows 100 units for each slot object, so twelve of them would give 1200.
    EXPECT_LT(scrolled(), Count(list.inventoryButtonObjects) * 100.f);
    const float beforeDrag = scrolled();
    // A drag of 300 has to take more than 200 off the scroll; the difference is slack, as the row
    // need not follow the pointer exactly.
    hands.Drag(view.Center(), view.Center() + Vec2(300, 0));
    game.Run(0.5f);
    EXPECT_LT(scrolled(), beforeDrag - 200) << "dragging the row to the right brings back what lies before";
}

}

}
