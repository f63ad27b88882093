/*
 * Checks maps loaded from Tiled files, maps painted through code, and maps that fail to load.
 * MapWith writes a whole set of files around one data value, and a Studio built on them spawns the
 * floor template. Results are read as colours on screen, as cells, as counts in a frame, or as
 * logged errors.
 */
#include "engine/render/Tilemap.h"
#include "engine/render/RenderSystem.h"

#include "Studio.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// A map of three columns and two rows, shown by a template. Tile 1 is white and tile 6 has four colours.
Studio::Files MapWith(const std::string& data, const std::string& tileset = "Tiles.tsj") {
    // The data is spliced into the JSON as it stands, so a test can pass a short list or a quoted
    // string. Tile numbers are firstgid plus id, which makes 1 and 6 out of 0 and 5.
    return {{"Test/Maps/Tiles.tsj",
             R"({"tiles": [{"id": 0, "image": "../white.svg"}, {"id": 5, "image": "../quarters.svg"}]})"},
            {"Test/Maps/Map.tmj",
             R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": ")" + tileset +
                 R"("}], "layers": [{"type": "tilelayer", "name": "Ground", "width": 3, "height": 2, "data": )" + data +
                 "}]}"},
            {"Test/Floor.json", R"({"type": "Template", "components": {"Grid": {"cellSize": [2, 2]}}, "children": [
                {"name": "Ground", "components": {"Tilemap": {"map": "Test/Maps/Map.tmj", "layer": "Ground"}}}]})"}};
}

TEST(Tilemap, ShowsAMapFromItsLowerLeftCornerWithTiledsFlips) {
    // Plain, flipped across and flipped down; below them a quarter turn clockwise, nothing, and a flip on the diagonal.
    Studio studio(MapWith("[6, 2147483654, 1073741830, 2684354566, 0, 536870918]"));
    studio.Spawn("Test/Floor");
    // Samples the middles of a cell's two upper quarters, cells being 2 units wide. The pair is
    // enough to tell the flips apart: RG plain, GR across, BY down, BR turned, RB on the diagonal.
    const auto upperQuarters = [&](float x, float y) {
        return studio.ColorsAt({{2 * x + .5f, 2 * y + 1.5f}, {2 * x + 1.5f, 2 * y + 1.5f}});
    };

    EXPECT_EQ(upperQuarters(0, 1) + upperQuarters(1, 1) + upperQuarters(2, 1), "RGGRBY");
    EXPECT_EQ(upperQuarters(0, 0) + upperQuarters(1, 0) + upperQuarters(2, 0), "BRKKRB");
}

TEST(Tilemap, IsPaintedAndMeasuredWhileHiddenWithoutTouchingTheMap) {
    Studio studio(MapWith("[1, 0, 0, 0, 0, 6]"));
    const Ref<Tilemap> tilemap = studio.Spawn("Test/Floor")->GetComponentInChildren<Tilemap>();
    tilemap->SetEnabled(false);
    tilemap->Owner().SetPosition(Vec2(10, 0));
    // Cells round down, not towards zero: the map starts at x 10, so 9.9 lies at -0.1 / 2 = -0.05
    // cells, which is in cell -1.
    EXPECT_EQ(tilemap->WorldToCell({9.9f, 2}), Cell(-1, 1));
    EXPECT_EQ(tilemap->CellToWorld({-1, 1}), Vec3(8, 2, 0));

    const unsigned version = tilemap->Version();
    tilemap->SetTile({-4, 7}, tilemap->GetTile({2, 0}));
    tilemap->SetTile({2, 0}, nullptr);
    EXPECT_NE(tilemap->Version(), version);
    EXPECT_EQ(tilemap->GetTile({-4, 7})->Name(), "quarters");
    EXPECT_TRUE(tilemap->HasTile({0, 1}));
    EXPECT_FALSE(tilemap->HasTile({2, 0}));
    // The bounds still take in the emptied cell (2, 0): x from -4 to 2 and y from 0 to 7. The two
    // tiles left would span only 5 by 7.
    EXPECT_EQ(tilemap->CellBounds().Size(), Cell(7, 8));

    tilemap->ClearAllTiles();
    EXPECT_FALSE(tilemap->HasTile({0, 1}));
    EXPECT_TRUE(studio.Spawn("Test/Floor")->GetComponentInChildren<Tilemap>()->HasTile({2, 0}));
}

TEST(Tilemap, DrawsOnlyWhatIsInViewInOneCallAndWithoutSeams) {
    Studio studio;
    const Ref<Tilemap> tilemap = CreateObject("Tiles")->AddComponent<Tilemap>();
    for (int index = 0; index < 50 * 50; ++index)
        tilemap->SetTile({index % 50, index / 50}, Content::Load<Tile>("Test/white.svg"));

    for (const float halfHeight : {1.7f, 4.31f, 5.f}) {
        studio.camera->orthographicSize = halfHeight;
        studio.camera->Owner().SetPosition(Vec2(25.137f, 20.025f + halfHeight));
        // Empty screen is black, so a single seam pixel would pull the smallest red below 255.
        EXPECT_EQ(std::ranges::min(studio.Capture().pixels, {}, &Pixel::r).r, 255) << halfHeight;
    }
    const Frame& frame = GetSystem<RenderSystem>().BuildFrame();
    EXPECT_EQ(frame.DrawCalls(), 1u);
    // This is the view of the last pass: 16 by 10 units from (17.137, 20.025) touch columns 17 to
    // 33 and rows 20 to 30, at four vertices a tile.
    EXPECT_EQ(frame.lit.Vertices().size(), 17u * 11 * 4);
}

TEST(Tilemap, ABrokenMapIsNamed) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"[1, 1]", "Tiles.tsj",
         R"(the layer is 3 by 2 cells, so "data" needs 6 numbers, 3 to a row, but it holds 2: )"
         "add the missing cells"},
        {"[1, 1, 1, 1, 1, 1, 1]", "Tiles.tsj", "but it holds 7: take out the extra cells"},
        {R"("eJxjYGBg")", "Tiles.tsj", "a plain array"},
        {"[1, 1, 1, 1, 1, 3]", "Tiles.tsj", "no tileset has tile 3"},
        // Its tiles go unnamed: the one fault says it all.
        {"[1, 0, 0, 0, 0, 6]", "../Lost.tsj", "no file \"Test/Lost.tsj\""},
    };
    for (const auto& [data, tileset, fault] : cases) {
        Studio studio(MapWith(data, tileset));
        studio.Spawn("Test/Floor");
        EXPECT_EQ(studio.TakeErrors(fault), 1) << fault;
    }
}

}
}
