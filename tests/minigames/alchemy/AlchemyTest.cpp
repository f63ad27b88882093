#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigameVisit.h"
#include "minigames/alchemy/AlchemyCaudronLiquid.h"
#include "minigames/alchemy/AlchemyIngredientBar.h"
#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/alchemy/AlchemyTemperaturePointer.h"
#include "support/ScreenPoints.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Alchemy : public testing::Test {
protected:
    /// Waits for the next bar to reach the pointer zone, over a fire that stays warm.
    Ref<AlchemyIngredientBar> AwaitBar() {
        needle.speed = 0;
        Ref<AlchemyIngredientBar> bar;
        EXPECT_TRUE(game.RunUntil([&] {
            bar = FirstWhere(FindComponents<AlchemyIngredientBar>(), [](const auto& each) { return each->IsReady(); });
            return static_cast<bool>(bar);
        }));
        return bar;
    }

    /// Taps the next bar's item so many times, lets the bar pass, and gives its name.
    std::string Answer(int taps) {
        const Ref<AlchemyIngredientBar> bar = AwaitBar();
        for (int tap = 0; tap < taps; ++tap)
            game.hands.Click(ScreenPointOf(*bar->ingredientObject));
        EXPECT_TRUE(game.RunUntil([&] { return !bar->IsReady() || !manager.hasStarted; }));
        return bar->ingredientName;
    }

    MinigameVisit game{"Alchemy"};
    AlchemyManager& manager = *AlchemyManager::Instance();
    AlchemyTemperaturePointer& needle = *manager.temperaturePointer;
};

TEST_F(Alchemy, AMissedIngredientComesBackAfterTheNextStirAndThreeErrorsAreStillGood) {
    std::vector<std::string> bars;
    for (const int taps : {1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1})
        bars.push_back(Answer(taps));

    const std::string a = bars[1], b = bars[5], c = bars[7], d = bars[9];
    EXPECT_THAT(bars, ElementsAre("Mix", a, "Mix", a, "Mix", b, "Mix", c, "Mix", d, "Mix", d, "Mix"));
    EXPECT_THAT((std::vector{a, b, c, d}), testing::UnorderedElementsAreArray(manager.currentRecipe->ingredients));
    EXPECT_EQ(manager.totalErrors, 3);
    EXPECT_FALSE(MinigamePlayer::IsMinigameRunning());
    EXPECT_EQ(manager.finalResult, "good");
}

TEST_F(Alchemy, StirringAloneColoursTheBrewButNeverFinishesIt) {
    const Ref<Image> liquid = FindComponent<AlchemyCaudronLiquid>()->GetComponent<Image>();
    for (int round = 1; round <= 7; ++round) {
        Answer(1);
        EXPECT_EQ(liquid->GetSprite() == manager.currentRecipe->liquidColorSprite, round > 5) << round;
        Answer(0);
    }
    EXPECT_EQ(manager.TotalRoundsCompleted(), 6);
}

TEST_F(Alchemy, FourErrorsAreOnlyOkay) {
    for (int missed = 0; missed < 4; ++missed)
        Answer(0);
    MinigamePlayer::ForCurrentScene(game.seat)->Win();
    EXPECT_EQ(manager.totalErrors, 4);
    EXPECT_EQ(manager.finalResult, "okay");
}

TEST_F(Alchemy, OnlyTheFirstTapOnTheItemThatIsAskedForCounts) {
    AwaitBar();
    game.hands.Click(ScreenPointOf("Potion1"));
    EXPECT_EQ(manager.TotalRoundsCompleted(), 0);
    Answer(2);
    Answer(2);
    game.hands.Click(ScreenPointOf("Spoon"));
    EXPECT_EQ(manager.TotalRoundsCompleted(), 2);
    EXPECT_EQ(manager.totalErrors, 0);
}

TEST_F(Alchemy, BarsBringHintsOnlyOnceThePlayerHasMissedForAWhile) {
    AwaitBar();
    EXPECT_THAT(game.ShownHints(), IsEmpty());
    for (int missed = 0; missed < 3; ++missed)
        Answer(0);
    const std::string ingredient = AwaitBar()->ingredientName;
    EXPECT_THAT(game.ShownHints(), testing::Contains(ingredient));

    Answer(1);
    Answer(1);
    AwaitBar();
    EXPECT_THAT(game.ShownHints(), IsEmpty());
}

TEST_F(Alchemy, AColdFireHoldsTheBarsBackUntilTheBellowsArePumped) {
    const std::vector<float>& speeds = manager.config->ingredientActionBarSpeed;
    ASSERT_TRUE(game.RunUntil([&] { return needle.onColdTemp; }, 60));
    game.Run(20);
    EXPECT_THAT(manager.spawnedIngredientsActions, IsEmpty());
    EXPECT_THAT(game.ShownHints(), ElementsAre("Bellow"));
    EXPECT_TRUE(needle.lowTempWarning->ActiveSelf());
    EXPECT_EQ(manager.actionBarSpeed, speeds[0]);

    for (int pump = 0; pump < 12; ++pump)
        game.hands.Click(ScreenPointOf("Bellows"));
    EXPECT_NEAR(needle.Owner().LocalPosition().x, needle.maxPointerMove->LocalPosition().x, 1);
    EXPECT_THAT(game.ShownHints(), IsEmpty());
    EXPECT_TRUE(needle.highTempWarning->ActiveSelf());
    EXPECT_FALSE(needle.lowTempWarning->ActiveSelf());
    EXPECT_EQ(manager.actionBarSpeed, speeds[2]);
    EXPECT_TRUE(game.RunUntil([&] { return !manager.spawnedIngredientsActions.empty(); }, 6.1f));
}

TEST_F(Alchemy, TheStarFillsFromItsLowestPointsToItsTip) {
    // The gauge fills its box from the bottom up. A star that left room above or below it would show nothing of the
    // first stir and look full a stir before the end.
    const Image& star = *manager.starProgress;
    const Vec2 size = star.GetComponent<RectTransform>()->Size();
    const Bitmap picture = star.GetSprite()->Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
    std::vector<int> paintedRows;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            if (picture.At(column, row).a > 0) {
                paintedRows.push_back(row);
                break;
            }
        }
    }
    ASSERT_FALSE(paintedRows.empty());
    EXPECT_LE(paintedRows.front(), 1);
    EXPECT_GE(paintedRows.back(), picture.height - 2);
}

TEST(AlchemyCheck, RejectsWhatCannotBeBrewed) {
    const std::vector<std::array<std::string, 3>> cases = {
        {"Soup", R"("Kelp")", "no recipe is called \"Soup\""},
        {"Stew", R"("a", "b", "c", "d", "e", "f")", "more ingredients than the scene has potions"},
        {"Stew", "", "has no ingredients"},
        {"Stew", R"("Kelp", "Kelp")", "needs a name of its own"},
    };
    for (const auto& [wanted, ingredients, fault] : cases) {
        const std::string recipe = R"({"type": "AlchemyRecipeDef", "recipeName": "Stew",
            "liquidColorSprite": "Art/Minigames/Alchemy/liquid-oil.svg", "ingredients": [)" +
                                   ingredients + "]}";
        const std::string config = R"({"type": "Template", "components": {"AlchemyConfig": {"recipes": ["Stew"],
            "ingredientActionBarSpeed": [1, 2, 3], "currentRecipeName": ")" +
                                   wanted + "\"}}}";
        HeadlessGame checked({.files = {{"Stew.json", recipe}, {"Config.json", config}}});
        Validator(GetSystem<ContentLibrary>()).Check({"Stew", "Config"});
        EXPECT_GE(checked.TakeErrors(fault), 1) << fault;
    }
}

}
}
