/*
 * Dresses a small mannequin with character maps and compares the sprites that end up visible. The
 * files for it are made in memory: five maps and a template whose categories hold the alternative
 * sprites as children. A test loads maps by name, hands them to the resolver as its own maps, as
 * extra maps or both, applies them and reads the result back as one string. The last test does the
 * same with the shipped maps on the shipped player rig.
 */
#include "characters/outfits/CharacterMapResolver.h"
#include "engine/animation/SpriteSkin.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The shown alternatives, as "Category/label".
std::string Shown(const CharacterMapResolver& resolver) {
    std::string shown;
    // Inactive renderers are not collected, so hidden alternatives drop out. Each entry starts
    // with a space and follows the order of the hierarchy, which the expected strings must match
    // exactly.
    for (const Ref<SpriteRenderer>& renderer : resolver.Owner().GetComponentsInChildren<SpriteRenderer>())
        shown += " " + renderer->Owner().Parent()->Name() + "/" + renderer->Owner().Name();
    return shown;
}

// The piece names carry numbers on purpose: bob_12_red is expected to be found as bob_red, and
// mop_1 as mop.
GameSetup Mannequin() {
    const std::pair<std::string, std::string> maps[] = {
        {"bob", R"("slot": "Hair", "shape": "bob", "color": "red", "categoriesToSet": ["Hair"])"},
        {"mop", R"("slot": "Hair", "shape": "mop", "tint": "#00ff0080", "categoriesToSet": ["Hair"])"},
        {"shave", R"("slot": "Skin", "categoriesToHide": ["Hair*"])"},
        {"cap", R"("slot": "HeadGear", "shape": "cap", "categoriesToHide": ["Top"], "categoriesToSet": ["Hat"])"},
        {"odd", R"("slot": "Skin", "shape": "cap", "categoriesToHide": ["Hat*"], "categoriesToSet": ["(", "Hat"])"},
    };
    GameSetup setup;
    // The fields are written without their outer braces. The doubled braces in the format string
    // become the single ones of the JSON object.
    for (const auto& [name, fields] : maps)
        setup.files["T/" + name + ".json"] = fmt::format(R"({{"type": "CharacterMapDef", {}}})", fields);
    setup.files["T/Piece.json"] = R"({"type": "Template", "components": {"SpriteRenderer": {}, "SpriteSkin": {}}})";
    setup.files["T/Mannequin.json"] = R"({"type": "Template", "components": {"CharacterMapResolver": {}}, "children": [
        {"name": "Hair", "children": [{"name": "bob_12_red", "template": "T/Piece"}, {"name": "mop_1", "template": "T/Piece"}]},
        {"name": "HairTop", "children": [{"name": "bob_red", "template": "T/Piece"}]},
        {"name": "Hat", "children": [{"name": "cap", "template": "T/Piece"}]}]})";
    return setup;
}

class OutfitTest : public testing::Test {
protected:
    // A name without a file still adds an entry to the list, so the resolver has to cope with maps
    // that did not load.
    static CharacterMapResolver::Maps Load(const std::vector<std::string>& names) {
        CharacterMapResolver::Maps maps;
        for (const std::string& name : names)
            maps.push_back(Content::Load<CharacterMapDef>("T/" + name));
        return maps;
    }

    // The game must be constructed before the resolver, which is spawned through it.
    HeadlessGame game{Mannequin()};
    Ref<CharacterMapResolver> resolver = game.Spawn("T/Mannequin")->GetComponent<CharacterMapResolver>();
};

// In the third case bob comes last in the list, yet cap still removes HairTop, because the Hair
// slot is applied before HeadGear. In the fourth, shave has already hidden the hair categories, so
// cap does not hide HairTop again and the bob set in between stays.
TEST_F(OutfitTest, MapsApplySlotBySlot) {
    const struct {
        const char* rule;
        std::vector<std::string> own, extra;
        const char* shown;
    } cases[] = {
        {"numberings do not count, nor do missing maps", {"bob", "missing"}, {}, " Hair/bob_red HairTop/bob_red"},
        {"a later map wins where it has an alternative", {"bob"}, {"mop"}, " Hair/mop HairTop/bob_red"},
        {"slots come before the order of the list", {"cap", "bob"}, {}, " Hair/bob_red Hat/cap"},
        {"a category is hidden only once", {"shave", "bob", "cap"}, {}, " Hair/bob_red HairTop/bob_red Hat/cap"},
        {"what no map sets is hidden", {}, {}, ""},
    };
    // The cases share one resolver, so each application also has to clear away what the previous
    // case left visible.
    for (const auto& [rule, own, extra, shown] : cases) {
        resolver->characterMaps = Load(own);
        resolver->ApplyCharacterMaps(Load(extra));
        EXPECT_EQ(Shown(*resolver), shown) << rule;
    }
}

TEST_F(OutfitTest, OnlyTheShownAlternativeIsTintedAndSkinnedAndItMayOutlastTheNextApplication) {
    resolver->ApplyCharacterMaps(Load({"mop"}));
    const Ref<SceneObject> mop = resolver->Owner().Find("Hair/mop");
    EXPECT_EQ(mop->GetComponent<SpriteRenderer>()->color.ToHex(), "#00ff0080");
    EXPECT_TRUE(mop->GetComponent<SpriteSkin>()->Enabled());
    // The skin of an alternative that is not shown has to be switched off too, not just its
    // sprite.
    EXPECT_FALSE(resolver->Owner().Find("Hair/bob_red")->GetComponent<SpriteSkin>()->Enabled());

    // Without the automatic hiding, a category that the next map does not mention keeps its
    // sprite. The mop therefore stays although only cap is applied.
    resolver->autoHideAllCategories = false;
    resolver->ApplyCharacterMaps(Load({"cap"}));
    EXPECT_EQ(Shown(*resolver), " Hair/mop Hat/cap");
}

TEST_F(OutfitTest, APatternWithoutCategoriesIsReportedAndTheRestApplies) {
    resolver->ApplyCharacterMaps(Load({"odd"}));
    // Each pattern that finds nothing is logged once, with the map and the field it came from. Hat
    // is listed after the failing pattern and is still set.
    EXPECT_EQ(game.TakeErrors("odd: Could not find parent object with category name 'Hat*' from categoriesToHide."), 1);
    EXPECT_EQ(game.TakeErrors("odd: Could not find sprites with category '(' from categoriesToSet."), 1);
    EXPECT_EQ(Shown(*resolver), " Hat/cap");
}

TEST_F(OutfitTest, EveryShippedMapShowsSomethingOnThePlayer) {
    const auto player = game.Spawn("Downloadable/rig/PlayerRig")->GetComponentInChildren<CharacterMapResolver>();
    const auto maps = Resources::LoadAll<CharacterMapDef>("CharacterMaps");
    // An empty folder would let the loop pass without checking a single map.
    ASSERT_FALSE(maps.empty());
    for (const Ref<CharacterMapDef>& map : maps) {
        // Each map is applied alone, so a map that names no sprite of the rig cannot hide behind
        // another one.
        player->characterMaps = {map};
        player->ApplyCharacterMaps();
        EXPECT_NE(Shown(*player), "") << map->Name();
    }
}

}
}
