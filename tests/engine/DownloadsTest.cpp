/*
 * Fetches content by label, here a folder under Downloadable, and follows it to success, to
 * failure and past the loss of its owner. Fetch returns a handle with isDone, fraction and failed,
 * while the callback counts the templates that arrive. The frames stepped by the test move the
 * work on.
 */
#include "engine/content/Downloads.h"

#include "engine/content/Template.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

constexpr std::string_view plain = R"({"type": "Template"})";

TEST(Downloads, ALabelArrivesOverFramesAndSaysWhetherItFailed) {
    HeadlessGame game({.files = {{"Downloadable/bells/A.json", std::string(plain)},
                                 {"Downloadable/bells/B.json", std::string(plain)},
                                 {"Downloadable/bells/C.json", std::string(plain)},
                                 {"Downloadable/bells/D.json", std::string(plain)},
                                 {"Downloadable/bells/E.json", std::string(plain)},
                                 {"Downloadable/cracked/A.json", std::string(plain)},
                                 {"Downloadable/cracked/B.json", "{\"type\": "}}});
    const Ref<SceneObject> owner = CreateObject("Owner");
    int arrived = 0;
    const auto count = [&arrived](const Ref<Template>&) { ++arrived; };

    const auto bells = Downloads::Fetch<Template>("bells", owner.Get(), count);
    std::vector<float> fractions;
    // The limit of 20 frames keeps a fetch that never finishes from hanging the test.
    while (!bells->isDone && fractions.size() < 20) {
        game.Step();
        fractions.push_back(bells->fraction);
    }
    EXPECT_GT(fractions.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(fractions.back(), 1);
    EXPECT_EQ(arrived, 5);
    EXPECT_FALSE(bells->failed);

    const auto cracked = Downloads::Fetch<Template>("cracked", owner.Get(), count);
    const auto missing = Downloads::Fetch<Template>("nowhere", owner.Get(), count);
    game.Step(20);
    EXPECT_TRUE(cracked->isDone && cracked->failed);
    EXPECT_TRUE(missing->isDone && missing->failed);
    // A failed label still delivers its good parts: cracked/A raises the count from 5 to 6, though
    // cracked/B does not parse.
    EXPECT_EQ(arrived, 6);
    EXPECT_EQ(game.TakeErrors("cracked/B.json"), 1);

    Downloads::Fetch<Template>("bells", owner.Get(), count);
    DestroyNow(owner);
    game.Step(20);
    // The owner went before any frame was stepped; had the callback outlived it, the five bells
    // would have made 11.
    EXPECT_EQ(arrived, 6);
}

}
}
