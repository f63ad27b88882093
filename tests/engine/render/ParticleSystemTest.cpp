/*
 * Runs a particle system in a game without a window and counts its particles and its reports of
 * having stopped. The fixture spawns a puff with two bursts and an inactive child, and each test
 * moves the game's time on to look at one moment of its life.
 */
#include "engine/render/ParticleSystem.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        // The stop action "Report" in the template is what the counter listens for.
        puff->stopped.Add(puff.Get(), [this] { ++reports; });
    }

    HeadlessGame game{{.files = {{"Puff.json", R"({"type": "Template",
        "components": {"ParticleSystem": {"bursts": [{"count": 5}, {"time": 0.5, "count": 3}], "duration": 10,
                                          "lifetime": [0.3, 0.3], "stopAction": "Report"}},
        "children": [{"name": "Smoke", "active": false,
                      "components": {"ParticleSystem": {"bursts": [{"count": 2}], "lifetime": [2, 2]}}}]})"}}}};
    Ref<ParticleSystem> puff = game.Spawn("Puff")->GetComponent<ParticleSystem>();
    int reports = 0;
};

TEST_F(ParticleSystemTest, ReportsOnceAfterTheLastParticleOfTheLastBurst) {
    // The moments are 0.1, 0.4, 0.6 and 1.6 seconds. The first burst is gone after 0.3; the second
    // comes at 0.5 and is gone at 0.8, long before the duration of 10 ends.
    for (const auto& [seconds, particles, reported] : {std::tuple(0.1f, 5, 0), {0.3f, 0, 0}, {0.2f, 3, 0}, {1, 0, 1}}) {
        game.Run(seconds);
        EXPECT_EQ(puff->ParticleCount(), particles);
        EXPECT_EQ(reports, reported);
    }
}

TEST_F(ParticleSystemTest, WaitsForItsLayersAndForAPausedGame) {
    // The smoke lives 2 seconds: 1.5 pass, the pause adds none, and 0.7 more make 2.2.
    puff->Owner().Find("Smoke")->SetActive(true);
    game.Run(1.5f);
    Time::SetScale(0);
    game.Run(2);
    EXPECT_EQ(reports, 0);
    Time::SetScale(1);
    game.Run(0.7f);
    EXPECT_EQ(reports, 1);
}

TEST_F(ParticleSystemTest, StoppedAndClearedItEndsSilentlyAndCanPlayAgain) {
    game.Step();
    puff->Stop();
    puff->Clear();
    game.Run(1);
    EXPECT_EQ(reports, 0);

    puff->Play();
    game.Step();
    EXPECT_EQ(puff->ParticleCount(), 5);
    // Stopped without Clear, the five particles live out their 0.3 seconds and the end is
    // reported.
    puff->Stop();
    game.Run(0.4f);
    EXPECT_EQ(reports, 1);
}

TEST_F(ParticleSystemTest, APrewarmedLoopStartsFullAndStaysSo) {
    puff->bursts.clear();
    puff->rate = 100;
    puff->duration = 0.07f;
    puff->looping = puff->prewarm = true;
    puff->Play();
    game.Step();
    // 100 a second, each living 0.3 seconds, makes 30 alive at once.
    EXPECT_NEAR(puff->ParticleCount(), 30, 5);
    game.Run(3);
    EXPECT_NEAR(puff->ParticleCount(), 30, 2);
}

TEST_F(ParticleSystemTest, ParticlesAreMirroredAndScaledWithTheObjectAndLeftBehindByIt) {
    puff->direction = puff->spread = 0;
    puff->speed = Vec2(10);
    puff->size = Vec2(0);
    puff->Owner().SetLocalScale(Vec3(-2, 2, 0));
    game.Step();
    puff->Owner().SetPosition(Vec2(100, 0));
    game.Run(0.2f);
    // A speed of 10 for 0.2 seconds is 2, and the scale of -2 makes it -4. The object's move to
    // 100 does not carry the particle along.
    EXPECT_NEAR(puff->Bounds().min.x, -4, 0.01f);
}

}
}
