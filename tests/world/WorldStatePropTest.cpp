/*
 * Checks that props take their look and their collider from the world's states, with a small
 * bridge template made for the test and with props of the Dunes and the Quay, and that crates and
 * pots break with a puff of dust. The state tests add or remove temporary states on the
 * SceneManager and read the prop at once, with no step between, so the change has to reach the
 * prop within that call.
 */
#include "world/props/WorldStateProp.h"
#include "characters/entities/Character.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "world/effects/FX.h"
#include "world/props/BreakableProp.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Always a flag; with "bridge-built" a bridge, solid ground no longer; with "bridge-broken" as well, rubble.
constexpr std::string_view bridge = R"({
  "type": "Template",
  "components": {
    "SpriteRenderer": {"sprite": "Art/Props/crate.svg"},
    "BoxCollider2D": {},
    "WorldStateProp": {"worldStateDefs": [
      {"worldStateString": "", "enableCollider": "NoChange", "enableRenderer": "NoChange", "sprite": "Art/Hud/flag.svg"},
      {"worldStateString": "bridge-built", "enableCollider": "Disable", "sprite": "Art/Props/door-open.svg"},
      {"worldStateString": "bridge-broken", "enableCollider": "NoChange", "enableRenderer": "Disable"}
    ]}
  }
})";

}

TEST(WorldStateProp, StartsFromItsOwnLookAndAppliesTheMatchingStatesInOrder) {
    StartedGame game({}, {.files = {{"Templates/Test/Bridge.json", std::string(bridge)}}});
    const Ref<SceneObject> prop = game.Spawn("Templates/Test/Bridge");
    game.Step();
    const SpriteRenderer& picture = *prop->GetComponent<SpriteRenderer>();
    const BoxCollider2D& collider = *prop->GetComponent<BoxCollider2D>();
    // Reads the live components at each call, so one lambda serves for every state below.
    const auto look = [&] { return std::tuple(picture.sprite->Name(), picture.Enabled(), collider.Enabled()); };
    // The template's own sprite is the crate; seeing the flag shows that the first entry has
    // already been applied at the start.
    EXPECT_EQ(look(), std::tuple("flag", true, true));

    SceneManager& scenes = *SceneManager::Instance();
    scenes.AddTemporaryState("bridge-built");
    // The second entry names no renderer setting, and the picture stays visible.
    EXPECT_EQ(look(), std::tuple("door-open", true, false));
    scenes.AddTemporaryState("bridge-broken");
    // The third entry only hides the renderer. The open door and the disabled collider are still
    // those of the second entry, which shows that matching entries add up in their listed order.
    EXPECT_EQ(look(), std::tuple("door-open", false, false));
    scenes.RemoveTemporaryState("bridge-built");
    // No entry ever enables the collider, so it can only be on again because the prop went back to
    // its first look. From there the first entry sets the flag and the third hides it.
    EXPECT_EQ(look(), std::tuple("flag", false, true)) << "the first look comes back before the states apply";
    scenes.RemoveTemporaryState("bridge-broken");
    EXPECT_EQ(look(), std::tuple("flag", true, true));
}

TEST(WorldStateProp, FortJunoPutsOutItsFlagsOnceDecoratedAndStillStandsInTheWay) {
    StartedGame game({.region = "Dunes"});
    const Ref<SceneObject> fort = FindObject("Sandcastle");
    // The lambda below dereferences the fort, so the test must end here if the region has none.
    ASSERT_TRUE(fort);
    const auto look = [&] {
        return std::pair(fort->GetComponent<SpriteRenderer>()->sprite->Name(),
                         fort->GetComponent<BoxCollider2D>()->Enabled());
    };
    EXPECT_EQ(look(), std::pair(std::string("sandcastle"), true));
    SceneManager::Instance()->AddTemporaryState("castle-decorated");
    EXPECT_EQ(look(), std::pair(std::string("sandcastle-decorated"), true));
}

TEST(WorldStateProp, TheQuayStoreYardStaysOpenOnceItsHeapIsSearched) {
    // A game saved in the yard after the search comes back with the crate off the plate: the gate must not shut
    // the player in.
    StartedGame game({.region = "Quay"});
    const Ref<SceneObject> gate = FindObject("YardGate");
    ASSERT_TRUE(gate);
    const BoxCollider2D& blocker = *gate->GetComponent<BoxCollider2D>();
    // Shut at first, so that the open gate below is due to the state alone.
    EXPECT_TRUE(blocker.Enabled());
    SceneManager::Instance()->AddTemporaryState("hoard-found");
    EXPECT_FALSE(blocker.Enabled());
    // An unrelated state makes the props work out their look once more; a gate that merely toggled
    // would shut here.
    SceneManager::Instance()->AddTemporaryState("some-other-state");
    EXPECT_FALSE(blocker.Enabled()) << "applying the states again leaves it open";
}

TEST(BreakableProp, EachBreaksInAPuffOfDustBesideItsDebris) {
    StartedGame game;
    for (const std::string_view kind : {"Crate", "Pot"}) {
        SCOPED_TRACE(kind);
        const Ref<SceneObject> prop = game.Spawn(fmt::format("Templates/Props/{}", kind));
        // Far above the player, so that the break happens away from them.
        prop->SetPosition(StartedGame::Player().Owner().Position() + Vec3(0, 30, 0));
        game.Step();
        prop->GetComponent<BreakableProp>()->Die();
        game.Step();
        // All running effects are gathered by name and one match is enough, so other effects may
        // play beside the puff.
        std::vector<std::string> effects;
        for (const Ref<FX>& effect : FindComponents<FX>())
            effects.push_back(effect->Owner().Name());
        EXPECT_THAT(effects, testing::Contains("DustPuff"));
        // Gives the effects time to end: a puff left over from the crate would satisfy the check
        // for the pot.
        game.Run(2);
    }
}

}
