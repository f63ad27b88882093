/*
 * Creates effects through the effect manager and checks how they end, return to the pool and come
 * out of it again. A pooled effect is an inactive object that a later request for the same name
 * gets back, so much here is about what must be reset on reuse and what is kept. The fixture adds
 * a few plain templates to the shipped ones, each showing one way of ending. Light, debris and
 * spawners are tested over game time in the same world.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessGame.h"
#include "world/effects/FX.h"
#include "world/effects/FXManager.h"
#include "world/effects/FXSpawner.h"
#include "world/effects/FireLightSource.h"
#include "world/effects/Gib.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

GameSetup WithTestEffects() {
    // Doubled braces are fmt's escapes for single ones, so only the innermost pair is replaced.
    // The argument "FX": {} gives {"type": "Template", "components": {"FX": {}}}.
    const auto effect = [](std::string_view components) {
        return fmt::format(R"({{"type": "Template", "components": {{{}}}}})", components);
    };
    return {.files = {{"Resources/fx/test_timed.json", effect(R"("FX": {"endMode": "Time"})")},
                      {"Resources/fx/test_endless.json", effect(R"("FX": {})")},
                      {"Resources/fx/test_plain.json", effect("")},
                      {"Resources/fx/test_once.json", effect(R"("FX": {"endMode": "Time", "canBePooled": false})")},
                      {"Resources/fx/test_rising.json", effect(R"("FX": {}, "Tween2D": {"Target": "Y", "TargetY": 2,
                                                       "Reference": "Relative", "TweenDuration": 1})")}}};
}

class Effects : public testing::Test {
protected:
    // Waits for the manager, as the tests use its templates at once. If the assertion fails here,
    // the test body is not run.
    void SetUp() override {
        game.Spawn("Templates/Managers/FXManager");
        manager = FXManager::Instance();
        ASSERT_TRUE(game.RunUntil([this] { return manager->IsInitialized(); }));
    }

    HeadlessGame game{WithTestEffects()};
    Ref<FXManager> manager;
};

}

TEST_F(Effects, EveryShippedEffectEndsAndIsReused) {
    for (const auto& [name, source] : manager->fxTemplates) {
        // Leaves out the templates made for these tests, one of which never ends, and effects that
        // are not pooled and so cannot come back.
        if (name.starts_with("test_") || !source->Root().GetComponent<FX>()->canBePooled)
            continue;
        SCOPED_TRACE(name);
        const Ref<SceneObject> effect = manager->CreateEffect(name, {1, 2, 0});
        const auto isPooled = [&effect] { return !effect->ActiveSelf(); };
        ASSERT_TRUE(game.RunUntil(isPooled, 5));

        // Must be the very same object, now at the new place and without a parent.
        ASSERT_EQ(manager->CreateEffect(name, {3, 4, 0}), effect);
        EXPECT_EQ(effect->Position2D(), Vec2(3, 4));
        EXPECT_FALSE(effect->Parent());
        // State left over from the first life could end the effect again at once, so it has to
        // last a few frames before its second end is awaited.
        game.Step(3);
        EXPECT_FALSE(isPooled());
        EXPECT_TRUE(game.RunUntil(isPooled, 5));
    }
}

TEST_F(Effects, BadNamesAndTemplatesAreSurvived) {
    // An empty name quietly gives no effect, while an unknown one is logged. A template without an
    // FX component is logged too but still yields its object.
    EXPECT_FALSE(manager->CreateEffect("", {}));
    EXPECT_EQ(game.CountLogged("No effect with name"), 0);
    EXPECT_FALSE(manager->CreateEffect("fxp_nothing", {}));
    EXPECT_EQ(game.CountLogged("No effect with name fxp_nothing was found."), 1);
    EXPECT_TRUE(manager->CreateEffect("test_plain", {}));
    EXPECT_EQ(game.CountLogged("has no FX component"), 1);
}

TEST(EffectsCheck, AnEffectMustHaveTheAnimationThatItPlays) {
    // The only animation is called "flash" and no starting one is set, so the effect has nothing
    // to play under the name "default".
    HeadlessGame game({.files = {{"Resources/fx/test_flash.json", R"({"type": "Template", "components": {"FX": {}},
        "children": [{"name": "Burst", "components": {"SpriteRenderer": {},
            "FrameAnimation": {"startingAnimation": "", "animations": [{"name": "flash"}]}}}]})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Resources/fx/test_flash"});
    EXPECT_EQ(game.TakeErrors(R"(test_flash.json: test_flash: its animation has no "default" to play)"), 1);
}

TEST_F(Effects, TimedEffectsCountGameTime) {
    const Ref<SceneObject> timed = manager->CreateEffect("test_timed", {});
    const Ref<SceneObject> once = manager->CreateEffect("test_once", {});
    const Ref<SceneObject> endless = manager->CreateEffect("test_endless", {});
    // The timed effect ends between 2.4 and 2.6 seconds of game time. The second spent at scale 0
    // must not count, or it would be gone at the first check.
    game.Run(2.4f);
    Time::SetScale(0);
    game.Run(1);
    EXPECT_TRUE(timed->ActiveSelf());
    Time::SetScale(1);
    game.Run(0.2f);
    EXPECT_FALSE(timed->ActiveSelf());
    // An effect that may not be pooled is destroyed when it ends, so the reference itself tests as
    // false.
    EXPECT_FALSE(once);
    EXPECT_TRUE(endless->ActiveSelf());
}

TEST_F(Effects, AReusedTweenStartsFromItsNewPlace) {
    for (const float height : {5.f, -20.f}) {
        const Ref<SceneObject> effect = manager->CreateEffect("test_rising", {0, height, 0});
        game.Run(0.5f);
        // Halfway through a rise of 2 the effect is 1 above its start: 6 in the first round and
        // -19 in the second. A tween that kept its old start would be near 6 again.
        EXPECT_NEAR(effect->Position().y, height + 1, 0.1f);
        game.Run(0.6f);
        // Still one after the second round, since the same object was taken out and put back.
        EXPECT_EQ(Count(manager->fxPool), 1);
    }
}

TEST_F(Effects, ThePoolDropsItsOldestAndHoldsNoneTwice) {
    std::vector<Ref<FX>> effects;
    for (int made = 0; made < 52; ++made)
        effects.push_back(manager->CreateEffect("test_endless", {})->GetComponent<FX>());
    for (const Ref<FX>& effect : effects) {
        // The second call must do nothing, or the pool would hold the effect twice and could hand
        // it out to two users.
        effect->End();
        effect->End();
    }
    // Of 52 ended effects the first is destroyed to make room, and the other 51 remain in the
    // order in which they ended.
    EXPECT_FALSE(effects.front());
    EXPECT_EQ(manager->fxPool, std::vector(effects.begin() + 1, effects.end()));
}

TEST_F(Effects, AReusedEffectKeepsItsLastSorting) {
    const SortingLayer layer = SortingLayer::Named("Foreground");
    manager->CreateEffect("fxp_smoke", {}, 0, 0, layer, 999)->GetComponent<FX>()->End();
    // Asks for no sorting, so the reused object still has the layer and order of its last user.
    // Code that depends on a certain sorting has to pass it with each request.
    const Ref<SortingGroup> group = manager->CreateEffect("fxp_smoke", {})->GetComponent<SortingGroup>();
    EXPECT_EQ(group->sortingLayer, layer);
    EXPECT_EQ(group->sortingOrder, 999);
}

TEST_F(Effects, DebrisVanishesAndIsThrownAgain) {
    const Ref<Gib> gib = manager->CreateEffect("fxp_debris_wood", {})->GetComponentInChildren<Gib>();
    const float gravity = gib->gravity;
    game.Run(1);
    EXPECT_FALSE(gib->GetComponent<SpriteRenderer>()->Enabled());
    // The earlier effect is back in the pool by now, so this throws the same piece of debris
    // again. It must be visible, have a fresh upward speed and keep the gravity it had before the
    // first throw.
    manager->CreateEffect("fxp_debris_wood", {});
    EXPECT_TRUE(gib->GetComponent<SpriteRenderer>()->Enabled());
    EXPECT_GE(gib->velocity.y, gib->minY);
    EXPECT_EQ(gib->gravity, gravity);
}

TEST_F(Effects, ASpawnerSpawnsAtOnceAndThenAtIntervals) {
    const Ref<SceneObject> chimney = CreateObject("Chimney");
    const Ref<FXSpawner> spawner = chimney->AddComponent<FXSpawner>();
    spawner->fxName = "test_endless";
    // Without the random part the count is exact: one effect at once and two more at intervals
    // make three within 2.5 seconds.
    spawner->randomInterval = 0;
    spawner->spawnAsChild = true;
    game.Run(2.5f);
    EXPECT_EQ(chimney->ChildCount(), 3);

    // With nothing left to spawn, the spawner switches itself off.
    spawner->fxName.clear();
    game.Step();
    EXPECT_FALSE(spawner->Enabled());
}

TEST_F(Effects, FirelightFlickersWithoutDrifting) {
    const Ref<SceneObject> fire = CreateObject("Fire");
    const Ref<Light2D> light = fire->AddComponent<Light2D>();
    fire->AddComponent<FireLightSource>();
    // Over 2000 frames even small steps would add up if each flicker began from the last value.
    // The bounds hold only if it is measured from the starting values; the extra 0.001 allows for
    // rounding.
    game.Step(2000);
    EXPECT_NE(light->intensity, 1);
    EXPECT_NEAR(light->intensity, 1, 0.201f);
    EXPECT_NEAR(light->outerRadius, 1, 0.101f);
    EXPECT_NEAR(fire->Position().x, 0, 0.101f);
}

}
