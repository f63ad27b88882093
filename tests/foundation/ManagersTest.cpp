/*
 * Follows the managers from creation to teardown: one instance of a kind, the boot text that
 * reports on the latest of them, and their removal once the title scene loads. The first and last
 * tests add managers by hand to a headless game, while the others take those that the scenes
 * create. Frames advance through Step, which lets the tests check the order of events frame by
 * frame.
 */
#include "engine/Engine.h"
#include "engine/content/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"
#include "foundation/managers/ManagerInitializer.h"
#include "foundation/managers/PlainManagers.h"
#include "foundation/managers/Startup.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// A manager that says what it is doing and never gets ready.
class Loader : public Manager<Loader> {
public:
    // Sets the inherited fields directly, so a test can choose any progress and step without real
    // loading.
    void Report(float progress, std::string step) {
        _progress = progress;
        _fantasyStep = std::move(step);
    }

protected:
    Routine Initialize() override {
        // The loop never ends, so the manager stays uninitialized; waiting for the next frame each
        // time hands control back to the game.
        for (;;)
            co_await NextFrame();
    }
};

TEST(Managers, OneOfAKindLivesAtATimeAndOnlyUntilItIsTornDown) {
    HeadlessGame game;
    EXPECT_FALSE(GameManager::Instance());
    const Ref<GameManager> first = CreateObject("First")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(first->Progress(), 1);

    const Ref<SceneObject> second = CreateObject("Second");
    second->AddComponent<GameManager>();
    // The duplicate goes with the next frame, object and all, and the first one keeps its place as
    // the instance.
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::Instance(), first);

    // The instance is given up at once, without waiting for the frame that follows.
    first->DestroyThyself();
    EXPECT_FALSE(GameManager::Instance());
    game.Step();
    EXPECT_FALSE(first);
}

TEST(Managers, TheTitleTearsThemDownLastCreatedFirstOneAFrameAndTheInitializerAfterThem) {
    StartedGame game;
    const Ref<ManagerInitializer> initializer = FindComponent<ManagerInitializer>();
    // A copy, because the initializer and its own list are gone by the end of the test.
    const std::vector<Ref<SceneObject>> managers = initializer->managers;
    ASSERT_EQ(managers.size(), 16u);
    const auto alive = [&managers] {
        return std::ranges::count_if(managers,
                                     [](const Ref<SceneObject>& object) { return static_cast<bool>(object); });
    };

    game.LoadScene("TitleScreen");
    // Loading the scene has already removed the sixteenth manager, index 15. Each step takes the
    // next lower index, and the initializer outlives index 0 by one step.
    for (int left = 15; left >= 0; --left) {
        ASSERT_EQ(alive(), left);
        EXPECT_FALSE(managers[left]);
        EXPECT_TRUE(initializer);
        game.Step();
    }
    EXPECT_FALSE(initializer);
    EXPECT_FALSE(DataManager::Instance());
}

// The data manager is created with the scene, before the boot screen is switched on.
TEST(Managers, TheBootScreenFollowsTheFirstManagerFromTheFirstFrame) {
    HeadlessGame game;
    game.LoadScene("Startup");
    const Text& shown = *FindComponent<Startup>()->stepText;
    const ManagerInitializer& initializer = *FindComponent<ManagerInitializer>();
    const Ref<ManagerBase> data = initializer.LatestManager();
    ASSERT_TRUE(data.As<DataManager>());

    std::vector<std::string> texts{shown.GetText()};
    while (initializer.LatestManager() == data) {
        game.Step();
        // Only changes are kept, so the list does not depend on how many frames a text stays.
        if (texts.back() != shown.GetText())
            texts.push_back(shown.GetText());
    }
    // Its fetches end within the first fifth of a second, before the dots first move on; then the game manager's turn.
    const std::vector<std::string> expected{" ..", "Loading animations 100%...", "Loading animations 100%.",
                                            "Loading animations 100%..", " 100%."};
    EXPECT_EQ(texts, expected);
}

TEST(Managers, TheBootTextShowsTheStepItsShareAndTheDots) {
    HeadlessGame game({.registerTypes = [](TypeRegistry& types) { types.Add<Loader>(); }});
    game.LoadScene("Startup");
    Startup& startup = *FindComponent<Startup>();
    const Ref<Loader> loader = CreateObject("Loader")->AddComponent<Loader>();
    const auto shown = [&startup] { return startup.stepText->GetText(); };

    loader->Report(0, "Loading quests");
    startup.OnManagerCreated(loader);
    EXPECT_EQ(shown(), "Loading quests .");
    // 42.5 percent is shown as 42, and at zero, as above, the share is left out altogether.
    loader->Report(0.425f, "Loading quests");
    startup.UpdateText();
    EXPECT_EQ(shown(), "Loading quests 42%.");
    loader->Report(1, "Loading interface");
    startup.UpdateText();
    EXPECT_EQ(shown(), "Loading interface 100%.");
}

}
}
