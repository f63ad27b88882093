#include "world/props/WorldStateProp.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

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
    const auto look = [&] { return std::tuple(picture.sprite->Name(), picture.Enabled(), collider.Enabled()); };
    EXPECT_EQ(look(), std::tuple("flag", true, true));

    SceneManager& scenes = *SceneManager::Instance();
    scenes.AddTemporaryState("bridge-built");
    EXPECT_EQ(look(), std::tuple("door-open", true, false));
    scenes.AddTemporaryState("bridge-broken");
    EXPECT_EQ(look(), std::tuple("door-open", false, false));
    scenes.RemoveTemporaryState("bridge-built");
    EXPECT_EQ(look(), std::tuple("flag", false, true)) << "the first look comes back before the states apply";
    scenes.RemoveTemporaryState("bridge-broken");
    EXPECT_EQ(look(), std::tuple("flag", true, true));
}

}
