#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/CursorTarget.h"
#include "minigames/MinigameVisit.h"
#include "minigames/alchemy/AlchemyBellow.h"
#include "minigames/alchemy/AlchemyCaudronLiquid.h"
#include "minigames/alchemy/AlchemyIngredientBar.h"
#include "minigames/alchemy/AlchemyIngredientPotion.h"
#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/alchemy/AlchemyTemperaturePointer.h"
#include "support/ScreenPoints.h"
#include "support/players/Cursor.h"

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
    for (const int taps : {1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1})
        bars.push_back(Answer(taps));

    const std::string a = bars[1], b = bars[5], c = bars[7];
    EXPECT_THAT(bars, ElementsAre("Mix", a, "Mix", a, "Mix", b, "Mix", c, "Mix", c, "Mix", "Mix"));
    EXPECT_THAT((std::vector{a, b, c}), testing::UnorderedElementsAreArray(manager.currentRecipe->ingredients));
    EXPECT_EQ(manager.totalErrors, 3);
    EXPECT_FALSE(MinigamePlayer::IsMinigameRunning());
    EXPECT_EQ(manager.finalResult, "good");
}

TEST_F(Alchemy, StirringAloneColoursTheBrewButNeverFinishesIt) {
    const Ref<Image> liquid = FindComponent<AlchemyCaudronLiquid>()->GetComponent<Image>();
    // Of the 2k + 2 taps that fill the star, k + 2 are stirs.
    const int ingredients = Count(manager.currentRecipe->ingredients);
    for (int round = 1; round <= ingredients + 3; ++round) {
        Answer(1);
        EXPECT_EQ(liquid->GetSprite() == manager.currentRecipe->liquidColorSprite, round > ingredients + 1) << round;
        Answer(0);
    }
    EXPECT_EQ(manager.TotalRoundsCompleted(), ingredients + 2);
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

// The bottle flies to the cauldron to pour and back. Were it still a place for the arrows, the next arrow would land on
// it and be carried back to the shelf with it.
TEST_F(Alchemy, APouredBottleIsNoPlaceForTheArrows) {
    Seat keys(game, game.hands, Device::Keyboard);
    keys.keysAlone = true;
    Answer(0);
    const Ref<AlchemyIngredientBar> bar = AwaitBar();
    Cursor(keys).MoveTo(ScreenPointOf(*bar->ingredientObject));
    game.Step();
    game.hands.Tap(Key::Z);
    game.Step();
    ASSERT_EQ(manager.TotalRoundsCompleted(), 1);
    game.Run(0.5f);
    game.hands.Tap(Key::LeftArrow);
    game.Step();
    // The cursor lands on the middle of what it jumps to.
    const Vec2 spoon = manager.spoonObj->GetComponent<CursorTarget>()->ScreenBox()->Center();
    EXPECT_LT(Distance(GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>().CursorPosition(), spoon), 2);
}

// As a menu's focus goes: from each thing to the one that lies that way, or nowhere. The spoon swings off to the left
// and back as it stirs, and the arrow pressed meanwhile goes on from the spoon all the same.
TEST_F(Alchemy, TheArrowsGoFromEachThingToTheNeighbourThatLiesThatWayAlsoWhileTheSpoonStirs) {
    struct Jump {
        const char* from;
        Key arrow;
        const char* to;
    };
    // The quest's brew sets out three bottles: one on the shelf above two on the stool. The bottle on the shelf stands
    // higher than the spoon, beside its handle.
    const std::vector<Jump> jumps = {
        {"Spoon", Key::LeftArrow, "Bellows"},    {"Spoon", Key::RightArrow, "Potion2"},
        {"Spoon", Key::UpArrow, "Potion1"},      {"Spoon", Key::DownArrow, "Bellows"},
        {"Bellows", Key::RightArrow, "Spoon"},   {"Bellows", Key::UpArrow, "Spoon"},
        {"Bellows", Key::LeftArrow, "Bellows"},  {"Potion1", Key::LeftArrow, "Spoon"},
        {"Potion1", Key::DownArrow, "Potion2"},  {"Potion2", Key::UpArrow, "Potion1"},
        {"Potion2", Key::RightArrow, "Potion3"}, {"Potion2", Key::LeftArrow, "Spoon"},
        {"Potion3", Key::LeftArrow, "Potion2"},  {"Potion3", Key::UpArrow, "Potion1"},
        {"Potion3", Key::RightArrow, "Potion3"},
    };
    Seat keys(game, game.hands, Device::Keyboard);
    keys.keysAlone = true;
    const auto cursorOn = [] {
        const Vec2 cursor = GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>().CursorPosition();
        const Ref<CursorTarget> on = FirstWhere(CursorTarget::OnScreen(), [&](const Ref<CursorTarget>& target) {
            return target->ScreenBox()->Contains(cursor);
        });
        return on ? on->Owner().Name() : "nothing";
    };
    for (const Jump& jump : jumps) {
        Cursor(keys).MoveTo(ScreenPointOf(jump.from));
        game.Step();
        game.hands.Tap(jump.arrow);
        game.Step();
        EXPECT_EQ(cursorOn(), jump.to) << "from " << jump.from << " by " << EnumName(jump.arrow);
    }

    const Ref<AlchemyIngredientBar> bar = AwaitBar();
    ASSERT_EQ(bar->ingredientName, "Mix");
    Cursor(keys).MoveTo(ScreenPointOf("Spoon"));
    game.Step();
    game.hands.Tap(Key::Z);
    constexpr float halfAStir = 0.5f;
    game.Run(halfAStir);
    ASSERT_EQ(manager.TotalRoundsCompleted(), 1);
    game.hands.Tap(Key::LeftArrow);
    game.Step();
    EXPECT_EQ(cursorOn(), "Bellows");
}

// Before the first "Too cold!", which is long in coming, the opening words are all that a new player has to go by.
TEST_F(Alchemy, TheOpeningWordsSayThatTheBellowsKeepTheFireUpOnEveryDevice) {
    const Text& words = *FindOnScreen("Table/Stage/Instruction/Label")->GetComponent<Text>();
    Gamepad& pad = game.hands.PlugInGamepad();
    const std::vector<std::pair<const char*, std::function<void()>>> devices = {
        {"mouse",
         [&] {
             game.hands.MoveMouse({300, 300});
         }},
        {"keys", [&] { game.hands.Tap(Key::Z); }},
        {"gamepad", [&] { game.hands.Tap(pad.buttonEast); }},
        {"touch",
         [&] {
             game.hands.Touch({320, 300});
         }},
    };
    for (const auto& [device, use] : devices) {
        use();
        EXPECT_THAT(words.GetText(), testing::HasSubstr("bellows")) << device;
    }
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

    // Enough to go from the coldest to the hottest and beyond, which the last pump meets at the hottest.
    const float range = needle.maxPointerMove->LocalPosition().x - needle.minPointerMove->LocalPosition().x;
    const int pumps =
        static_cast<int>(range / needle.bellowObject->GetComponent<AlchemyBellow>()->temperatureAditive) + 2;
    for (int pump = 0; pump < pumps; ++pump)
        game.hands.Click(ScreenPointOf("Bellows"));
    EXPECT_NEAR(needle.Owner().LocalPosition().x, needle.maxPointerMove->LocalPosition().x, 1);
    EXPECT_THAT(game.ShownHints(), IsEmpty());
    EXPECT_TRUE(needle.highTempWarning->ActiveSelf());
    EXPECT_FALSE(needle.lowTempWarning->ActiveSelf());
    EXPECT_EQ(manager.actionBarSpeed, speeds[2]);
    EXPECT_TRUE(game.RunUntil([&] { return !manager.spawnedIngredientsActions.empty(); }, 6.1f));
}

TEST_F(Alchemy, TheStarShowsAsMuchOfItselfAsTheBrewHasDone) {
    // Counted in gold pixels on the screen: a star that filled by height would show nearly all of itself a stir before
    // the end, since its tip holds hardly any of it.
    ASSERT_TRUE(game.RunUntil([&] { return manager.hasStarted; }));
    manager.hasStarted = false;
    Image& star = *manager.starProgress;
    const Vec2 low = ScreenPointOf(star.Owner(), Vec2(0)), high = ScreenPointOf(star.Owner(), Vec2(1));
    const auto goldShown = [&](float fill) {
        star.SetFillAmount(fill);
        game.Step();
        const Bitmap picture = game.Capture();
        int gold = 0;
        for (int row = picture.height - static_cast<int>(high.y); row < picture.height - static_cast<int>(low.y);
             ++row) {
            for (int column = static_cast<int>(low.x); column < static_cast<int>(high.x); ++column) {
                const Pixel pixel = picture.At(column, row);
                gold += pixel.r > 200 && pixel.g > 150 && pixel.b < 140;
            }
        }
        return gold;
    };
    const float whole = static_cast<float>(goldShown(1));
    ASSERT_GT(whole, 1000);
    for (int done = 1; done < static_cast<int>(manager.TotalRounds()); ++done) {
        const float progress = static_cast<float>(done) / manager.TotalRounds();
        EXPECT_NEAR(static_cast<float>(goldShown(progress)) / whole, progress, 0.04f)
            << done << " of " << manager.TotalRounds();
    }
}

/// How quickly a player on the keys or a gamepad takes in a card and presses.
struct Pace {
    const char* name;
    /// From a card's showing on the track to knowing which bottle it asks for.
    float noticing;
    /// From one press to the next.
    float pressing;
};

/// One who needs a while to see what each card asks for, looking down for the key and up again between presses; and a
/// child, quick at the keys, who goes for the bottle as soon as its card shows.
const std::array paces{Pace{"FirstTime", 1.5f, 1}, Pace{"Child", 0.35f, 0.15f}};

/// A player on the keys or a gamepad, who presses one arrow at a time, looking up between presses to see where the
/// cursor went, and taps only once the card is in the gold frame. With no card to wait for, they pump the bellows while
/// the fire says it is too cold, and once more to make sure.
class CauldronNewcomer {
public:
    CauldronNewcomer(StartedGame& game, Gamepad* pad, Pace pace) : game(game), pad(pad), pace(pace) {}

    /// One press, or a look that finds nothing to do, and the time that it takes.
    void Act() {
        const float now = Time::Now();
        std::erase_if(cards, [](const Card& card) { return !card.bar; });
        for (const Ref<SceneObject>& bar : manager.spawnedIngredientsActions) {
            if (std::ranges::none_of(cards, [&](const Card& card) { return card.bar == bar; }))
                cards.push_back({bar, now});
        }
        for (Card& card : cards)
            card.framed = card.framed || card.bar->GetComponent<AlchemyIngredientBar>()->IsReady();
        const bool isCold = manager.temperaturePointer->lowTempWarning->ActiveSelf();
        if (isCold)
            pumpsToMakeSure = 1;
        if (Card* card = CardToServe(now)) {
            const AlchemyIngredientBar& bar = *card->bar->GetComponent<AlchemyIngredientBar>();
            if (!GoTowards(*bar.ingredientObject) && bar.IsReady()) {
                Press(Action());
                card->served = true;
            }
        } else if (isCold || pumpsToMakeSure > 0) {
            if (!GoTowards(*manager.temperaturePointer->bellowObject)) {
                Press(Action());
                pumpsToMakeSure -= isCold ? 0 : 1;
            }
        }
        game.Run(pace.pressing);
    }

private:
    struct Card {
        Ref<SceneObject> bar;
        float seenAt = 0;
        /// It has come into the gold frame.
        bool framed = false;
        bool served = false;
    };

    /// The first card on the track that has been seen for long enough and not yet tapped, unless it has passed.
    Card* CardToServe(float now) {
        for (Card& card : cards) {
            const bool passed = card.framed && !card.bar->GetComponent<AlchemyIngredientBar>()->IsReady();
            if (!passed && !card.served && now - card.seenAt >= pace.noticing)
                return &card;
        }
        return nullptr;
    }

    /// Presses the arrow that points most nearly at the thing, unless the cursor stands on it already. Of the ways from
    /// a place, one that led elsewhere is not taken again on the same trip.
    bool GoTowards(const SceneObject& thing) {
        if (std::exchange(aim, &thing) != &thing)
            tried.clear();
        const Rect box = *thing.GetComponent<CursorTarget>()->ScreenBox();
        const Vec2 at = GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>().CursorPosition();
        if (box.Contains(at)) {
            tried.clear();
            return false;
        }
        std::array<Vec2, 4> ways{Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)};
        std::ranges::sort(ways, std::greater{}, [&](Vec2 way) { return glm::dot(way, box.Center() - at); });
        const auto untried = std::ranges::find_if(ways, [&](Vec2 way) {
            return !std::ranges::any_of(
                tried, [&](const auto& before) { return Distance(before.first, at) < 2 && before.second == way; });
        });
        const Vec2 way = untried == ways.end() ? ways.front() : *untried;
        tried.emplace_back(at, way);
        Press(Arrow(way));
        return true;
    }

    InputControl& Arrow(Vec2 way) const {
        if (pad)
            return way.x < 0 ? pad->dpadLeft : way.x > 0 ? pad->dpadRight : way.y < 0 ? pad->dpadDown : pad->dpadUp;
        Keyboard& keys = GetSystem<InputSystem>().GetKeyboard();
        return keys[way.x < 0   ? Key::LeftArrow
                    : way.x > 0 ? Key::RightArrow
                    : way.y < 0 ? Key::DownArrow
                                : Key::UpArrow];
    }

    InputControl& Action() const { return pad ? pad->buttonSouth : GetSystem<InputSystem>().GetKeyboard()[Key::Z]; }

    void Press(InputControl& control) const { game.hands.Tap(control); }

    StartedGame& game;
    Gamepad* pad;
    Pace pace;
    AlchemyManager& manager = *AlchemyManager::Instance();
    std::vector<Card> cards;
    /// Once the fire says that it is warm again.
    int pumpsToMakeSure = 0;
    /// On this trip: where the cursor was, and the way pressed from there.
    const SceneObject* aim = nullptr;
    std::vector<std::pair<Vec2, Vec2>> tried;
};

/// The quest's brew, and the longer one that the yard's prop plays again.
struct Brew {
    std::string config;
    float patience;
};

void PrintTo(const Brew& brew, std::ostream* out) {
    *out << brew.config;
}

class AlchemyNewcomer : public testing::TestWithParam<std::tuple<Device, Pace, Brew, int>> {};

TEST_P(AlchemyNewcomer, FinishesTheBrewByJumpingFromThingToThing) {
    const auto [device, pace, brew, seed] = GetParam();
    StartedGame game({.region = "Yard"}, {.seed = static_cast<std::uint64_t>(seed)});
    Gamepad* pad = device == Device::Gamepad ? &game.hands.PlugInGamepad() : nullptr;
    MinigameManager::Instance()->Enter(Content::Load<MinigameDef>("Assets/Minigames/Alchemy"),
                                       Content::Load<Template>("Templates/Minigames/Alchemy/" + brew.config));
    ASSERT_TRUE(game.RunUntil(MinigamePlayer::IsMinigameRunning));
    const AlchemyManager& manager = *AlchemyManager::Instance();
    CauldronNewcomer newcomer(game, pad, pace);
    const float began = Time::Now();
    while (!MinigameManager::Instance()->minigameCompleted) {
        ASSERT_LT(Time::Now() - began, brew.patience)
            << "the brew is only " << manager.TotalRoundsCompleted() << " of " << manager.TotalRounds() << " with "
            << manager.totalErrors << " cards missed";
        newcomer.Act();
    }
    // Quick at the keys, a child misses no card.
    if (std::string_view(pace.name) == "Child") {
        EXPECT_EQ(manager.totalErrors, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, AlchemyNewcomer,
                         testing::Combine(testing::Values(Device::Keyboard, Device::Gamepad), testing::ValuesIn(paces),
                                          testing::Values(Brew{"QuestConfig", 120}, Brew{"SandboxConfig", 180}),
                                          testing::Range(1, 9)),
                         [](const auto& info) {
                             const bool pad = std::get<0>(info.param) == Device::Gamepad;
                             return fmt::format("{}_{}_{}_{}", pad ? "Gamepad" : "Keys", std::get<1>(info.param).name,
                                                std::get<2>(info.param).config, std::get<3>(info.param));
                         });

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
