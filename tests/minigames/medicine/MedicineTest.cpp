/*
 * Plays the medicine minigame by dragging tools and materials onto the table and checks how pairs
 * are accepted, rejected and hinted at. Items are found by object name, and a drag goes from one
 * object's screen position to another's before time passes for the animations. The table remembers
 * which tool and material lie on it, and the manager counts the recipes and chooses the next one.
 * The gamepad test moves the virtual cursor instead, and the last test validates recipes and
 * configurations held in memory.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/input/VirtualMouse.h"
#include "minigames/MinigameVisit.h"
#include "minigames/medicine/MedicineGameManager.h"
#include "minigames/medicine/MedicineIngredient.h"
#include "minigames/medicine/MedicinePageRecipe.h"
#include "minigames/medicine/MedicineTableMix.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The quest's first recipe is the mortar with the mint.
class Medicine : public testing::Test {
protected:
    // Runs after all the members below are set up, so every test starts 1.2 seconds into the
    // scene.
    Medicine() { game.Run(1.2f); }

    // Both points are looked up at the time of the call, so the drag also fits a resized window.
    // The wait must outlast whatever the drop sets off.
    void Drag(std::string_view item, std::string_view target, float wait = 1) {
        cursor.Drag(ScreenPointOf(item), ScreenPointOf(target));
        game.Run(wait);
    }

    /// On its shelf where it began, at its full size.
    static bool IsHome(std::string_view name) {
        const SceneObject& object = *FindObject(name);
        const MedicineIngredient& item = *object.GetComponent<MedicineIngredient>();
        // The size on show is the rectangle's size times its scale, and must be 150 both ways; an
        // item still shrunk for the table fails here.
        return object.Parent() == item.originalParent && Distance(object.LocalPosition(), item.initPos) < 1 &&
               Distance(item.tranformRect->Size() * Vec2(object.LocalScale()), Vec2(150)) < 1;
    }

    MinigameVisit game{"Medicine"};
    Cursor cursor{game.seat};
    // Plain references, valid only as long as the minigame opened above stays loaded.
    MedicineGameManager& manager = *MedicineGameManager::Instance();
    MedicineTableMix& table = *FindComponent<MedicineTableMix>();
};

TEST_F(Medicine, ARightPairUsesTheMaterialUpReturnsTheToolAndTurnsThePage) {
    const MedicinePageRecipe& page = *manager.pageRecipe;
    Drag("Mint", "Table");
    // The second item completes the pair. The seven seconds cover the mixing, the tool's way home
    // and the turn of the page.
    Drag("Mortar", "Table", 7);

    EXPECT_TRUE(IsHome("Mortar"));
    // The used material stays in the scene, shrunk to nothing, so it can still be found by name.
    EXPECT_EQ(FindObject("Mint")->LocalScale().x, 0);
    EXPECT_EQ(manager.progressionText->GetText(), "Rounds 1/4");
    EXPECT_EQ(page.toolObject->GetSprite(), manager.questRecipes[1]->toolRelif);
    EXPECT_EQ(page.materialObject->GetSprite(), manager.questRecipes[1]->materialRelief);
    EXPECT_EQ(page.lettersLocal->Owner().ChildCount(), 5);
    EXPECT_FALSE(manager.isAnimating);
}

TEST(MedicineByGamepad, TheDpadGoesFromShapeToShapeAndThenOnlyToTheTrayAndTheButtonPicksUpAndPutsDown) {
    MinigameVisit game("Medicine");
    game.Run(1.2f);
    Gamepad& pad = game.hands.PlugInGamepad();
    const auto cursorAt = [] {
        return GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>().CursorPosition();
    };
    // Finds the item whose rectangle covers the point, or an empty reference if the cursor lies
    // between shapes.
    const auto itemAt = [&](Vec2 point) {
        return FirstWhere(FindComponents<MedicineIngredient>(), [&](const Ref<MedicineIngredient>& item) {
            return item->tranformRect->ScreenRect().Contains(point);
        });
    };
    const Vec2 tray = ScreenPointOf("Table");
    // The first step lands on the nearest shape, and each further step on the centre of another.
    std::set<std::string> visited;
    for (InputControl* button : {&pad.dpadLeft, &pad.dpadLeft, &pad.dpadUp, &pad.dpadRight, &pad.dpadRight}) {
        game.hands.Tap(*button);
        game.Step();
        const Ref<MedicineIngredient> item = itemAt(cursorAt());
        ASSERT_TRUE(item);
        EXPECT_LT(Distance(item->tranformRect->ScreenRect().Center(), cursorAt()), 2);
        visited.insert(item->id);
    }
    // Five presses must reach at least three different items, so merely hopping between two is not
    // enough.
    EXPECT_GE(visited.size(), 3U);
    // The stick goes the same way.
    Cursor(Seat(game, game.hands, Device::Gamepad, &pad)).MoveTo(ScreenPointOf("Mint"));
    ASSERT_EQ(itemAt(cursorAt())->id, "mint");

    game.hands.Tap(pad.buttonSouth);
    EXPECT_TRUE(UIManager::Instance()->VirtualMouse()->IsHolding());
    // With an item in hand the tray is the only stop: up leads there, and left must not lead away
    // again.
    for (InputControl* button : {&pad.dpadUp, &pad.dpadLeft}) {
        game.hands.Tap(*button);
        game.Step();
        EXPECT_LT(Distance(cursorAt(), tray), 2);
    }
    game.Run(0.3f);
    game.hands.Tap(pad.buttonSouth);
    EXPECT_FALSE(UIManager::Instance()->VirtualMouse()->IsHolding());
    game.Run(1);
    // The mint is a material, so this flag shows that it was put down on the table and not merely
    // let go.
    EXPECT_TRUE(FindComponent<MedicineTableMix>()->hasMaterial);
}

TEST_F(Medicine, AHalfRightPairIsCrossedOutAndSentHome) {
    const Image& cross = *table.incorrectObject->GetComponent<Image>();
    // The recipe wants the mortar with the mint, so each pair has one right half, first the tool
    // and then the material.
    for (const auto& [tool, material] : {std::pair{"Mortar", "Lemon"}, {"Ladle", "Mint"}}) {
        Drag(tool, "Table");
        Drag(material, "Table");
        EXPECT_TRUE(table.incorrectObject->ActiveSelf());
        // Tried while the cross is showing; the two seconds also let the rejection run out before
        // the items are checked.
        Drag("Funnel", "Table", 2);

        EXPECT_TRUE(IsHome(tool) && IsHome(material)) << tool;
        EXPECT_TRUE(IsHome("Funnel")) << "nothing can be dragged during the rejection";
        EXPECT_FALSE(table.incorrectObject->ActiveSelf());
        // The hidden cross must have its usual opacity back, so the second rejection looks like
        // the first.
        EXPECT_FLOAT_EQ(cross.color.a, 0.65f);
    }
    EXPECT_EQ(manager.totalRecipesCorrects, 0);
}

TEST_F(Medicine, TheTableTakesOneToolAndStrayItemsGoHomeAlsoInAResizedWindow) {
    game.Resize(960, 720);
    game.Step(2);
    // The page takes no items, so dropping the ladle there counts as a stray drop.
    Drag("Ladle", "Page");
    EXPECT_TRUE(IsHome("Ladle"));

    Drag("Ladle", "Table");
    // A second tool is turned away rather than swapped in: the table keeps the ladle.
    Drag("Funnel", "Table");
    EXPECT_EQ(table.idTool, "ladle");
    EXPECT_TRUE(IsHome("Funnel"));

    // Lifting the tool off the table must also clear the table's record of it, or no other tool
    // could be laid down.
    Drag("Ladle", "Page");
    EXPECT_TRUE(IsHome("Ladle"));
    EXPECT_FALSE(table.hasTool);
}

TEST_F(Medicine, HintsPointAtEverythingAtFirstAndLaterAtWhatTheTableLacks) {
    EXPECT_THAT(game.ShownHints(), SizeIs(FindComponents<MedicineIngredient>().size()));
    // Done twice, so the waiting time must start anew after each move.
    for (int pause = 0; pause < 2; ++pause) {
        Drag("Mint", "Table", manager.config->timeHelpSystem - 1);
        EXPECT_THAT(game.ShownHints(), IsEmpty());
        // The drag ended one second short of the configured wait, and these two seconds pass it by
        // one.
        game.Run(2);
        // With the mint on the table only a tool is lacking, so the five tools are hinted at and
        // no material is.
        EXPECT_THAT(game.ShownHints(), ElementsAre("funnel", "ladle", "mortar", "roller", "scissors"));
        Drag("Mint", "Page");
    }
}

TEST_F(Medicine, ARandomDrawWithEveryRecipeUsedStillEnds) {
    // Turns off the fixed quest list, so that the next recipe is drawn from allRecipes.
    manager.hasRecipeConfig = false;
    manager.allRecipes.resize(2);
    // Both remaining recipes count as used. A draw that insisted on an unused one would never
    // return, so a repeat has to be accepted.
    manager.usedRecipesIndex = {0, 1};
    manager.NextRecipe();
    EXPECT_TRUE(Contains(manager.allRecipes, manager.currentRecipe));
}

TEST(MedicineInTheSandbox, EndsAfterThreeDifferentRecipes) {
    MinigameVisit game("Medicine", "SandboxConfig");
    MinigamePlayer::ForCurrentScene(game.seat)->Win();
    // Exactly three indices in any order, so a recipe drawn twice would fail.
    EXPECT_THAT(MedicineGameManager::Instance()->usedRecipesIndex, testing::UnorderedElementsAre(0, 1, 2));
    EXPECT_EQ(MedicineGameManager::Instance()->progressionText->GetText(), "Rounds 3/3");
}

TEST(MedicineCheck, RejectsWhatCannotBeFinished) {
    const auto recipe = [](std::string_view tool, std::string_view material) {
        // Doubled braces come out of fmt::format as single ones. The config helper below joins
        // strings instead and writes them singly.
        return fmt::format(R"({{"type": "MedicineRecipeDef", "toolName": "{}", "materialName": "{}",
                               "toolRelif": "Art/UI/disc.svg", "materialRelief": "Art/UI/disc.svg"}})",
                           tool, material);
    };
    const auto config = [](const std::string& lists) {
        return R"({"type": "Template", "components": {"MedicineConfig": {)" + lists + "}}}";
    };
    // Tea is sound by itself. Swapped has tool and material the wrong way round and should raise
    // two errors, Few lists too few recipes, and Twice asks for the same recipe again.
    HeadlessGame game({.files = {{"Tea.json", recipe("ladle", "mint")},
                                 {"Swapped.json", recipe("mint", "ladle")},
                                 {"Few.json", config(R"("allRecipes": ["Tea", "Swapped"])")},
                                 {"Twice.json", config(R"("questRecipes": ["Tea", "Tea"], "allRecipes": ["Tea"])")}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Tea", "Swapped", "Few", "Twice"});

    // Each message is due exactly once. Twice also has a short allRecipes, yet the demand for
    // three recipes may come up for only one of the two configurations.
    for (const char* fault : {"no tool \"mint\"", "no material \"ladle\"", "needs three recipes",
                              "which the first uses up", "the counter is right only"})
        EXPECT_EQ(game.TakeErrors(fault), 1) << fault;
}

}
}
