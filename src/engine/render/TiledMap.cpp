/*
 * Reads Tiled's JSON tilesets and maps into tile layers that are looked up by name. A map first
 * merges the tiles of its tilesets into one table, keyed by the numbers that its cells hold, and
 * then reads its layers against that table, so the order of the two matters. Faults go to the
 * FieldReader; a layer that cannot be read is left out and its name remembered, while the rest are
 * still read. Rows are turned over on the way, since cells count up from the bottom.
 */
#include "engine/render/TiledMap.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace Brindlecove::Engine {

namespace {

// Tiled keeps a tile's flips in the top bits of its number.
constexpr std::int64_t flipXBit = 0x8000'0000;
constexpr std::int64_t flipYBit = 0x4000'0000;
constexpr std::int64_t flipDiagonalBit = 0x2000'0000;
// Clears the top four bits, one more than the three flips, so that what is left fits an int:
// 0x80000005 is tile 5, flipped in x.
constexpr std::int64_t tileIdBits = 0x0fff'ffff;

int IntOf(const Json& json) {
    return static_cast<int>(json.AsInteger());
}

std::optional<Json> ParseFile(const std::filesystem::path& file, FieldReader& reader) {
    std::string error;
    std::optional<Json> json = Json::Parse(ReadWholeFile(file).value_or(""), error);
    if (!json)
        reader.Fail(error);
    return json;
}

/// Tiled names a file by its path from the file that refers to it.
template <class T>
Ref<T> LoadBeside(const Asset& referrer, const Json& path, FieldReader& reader) {
    Ref<T> asset;
    if (reader.Expect(path.IsString(), fmt::format("the path of a {} file", typeName<T>))) {
        // Works on the text of the paths alone: "maps/town/a.tmj" referring to "../tiles/b.tsj"
        // gives "maps/tiles/b.tsj". Normalising lets references from different folders agree on
        // one path for the same file.
        const std::filesystem::path fromContent =
            std::filesystem::path(referrer.Path()).parent_path() / path.AsString();
        FieldTraits<Ref<T>>::Read(asset, fromContent.lexically_normal().string(), reader);
    }
    return asset;
}

/// The value of a "ground" property among Tiled's properties, if there is one.
std::optional<Ground> GroundProperty(const Json& properties, FieldReader& reader) {
    for (const Json& property : properties.AsArray()) {
        if (property["name"].AsString() != "ground")
            continue;
        const std::string& value = property["value"].AsString();
        if (value == "wall")
            return Ground::Wall;
        if (value == "water")
            return Ground::Water;
        if (value == "open")
            return Ground::Open;
        // After a wrong value the search goes on, and without another match the result is none.
        // ReadTerrains then takes the terrain as open, and Tileset::LoadFile leaves the tile's
        // ground as it was.
        reader.Fail(fmt::format(R"(the property "ground" is "{}", but it can be "wall", "water" or "open")", value));
    }
    return std::nullopt;
}

/// The index in `cellCorners` of a corner of the unit square.
std::size_t CornerIndex(Vec2 corner) {
    // Comparing floats exactly works because PicturePoint turns these corners only into zeros and
    // ones. (1, 1) gives 2; a point that is no corner would give 4, one past the end.
    return static_cast<std::size_t>(std::ranges::find(cellCorners, corner) - cellCorners.begin());
}

/// None after a fault, which names the layer's size and what its cells hold. A tile that no tileset has is named only
/// when every tileset was read: a missing one has been named already, and its tiles go with it.
std::optional<TileLayer> ReadTileLayer(const Json& json, const TiledMap::Tiles& tiles, FieldReader& reader) {
    const Cell size(IntOf(json["width"]), IntOf(json["height"]));
    if (!reader.Expect(json["data"].IsArray() && size.x > 0 && size.y > 0,
                       "a width, a height and a plain array of cells: keep Tiled's tile layer format at CSV"))
        return std::nullopt;
    const Json::Array& numbers = json["data"].AsArray();
    // Multiplied in 64 bits, since a width and height that each fit an int can have a product that
    // does not.
    const std::int64_t expected = std::int64_t{size.x} * size.y;
    if (std::ssize(numbers) != expected) {
        reader.Fail(fmt::format("the layer is {} by {} cells, so \"data\" needs {} numbers, {} to a row, but it "
                                "holds {}: {} cells",
                                size.x, size.y, expected, size.x, numbers.size(),
                                std::ssize(numbers) < expected ? "add the missing" : "take out the extra"));
        return std::nullopt;
    }

    // The range covers the whole layer from the start, so Set never has to grow it. In a layer of
    // 4 by 3, the number at index 0 lands in cell (0, 2) and the one at index 5 in cell (1, 1).
    TileLayer layer({Cell(0), size});
    for (int index = 0; index < std::ssize(numbers); ++index) {
        const std::int64_t number = numbers[index].AsInteger();
        if (number == 0)
            continue;
        const auto tile = tiles.byNumber.find(static_cast<int>(number & tileIdBits));
        if (tile == tiles.byNumber.end()) {
            if (tiles.isComplete)
                reader.Fail(fmt::format("no tileset has tile {}", number & tileIdBits));
            return std::nullopt;
        }
        PlacedTile placed{tile->second, (number & flipXBit) != 0, (number & flipYBit) != 0,
                          (number & flipDiagonalBit) != 0};
        // The flips must already be in placed, because PicturePoint reads them. If a picture is
        // wall at its two left corners and open at its right ones, flipX makes the cell open at
        // the left and wall at the right.
        if (const auto ground = tiles.groundByNumber.find(static_cast<int>(number & tileIdBits));
            ground != tiles.groundByNumber.end()) {
            for (std::size_t corner = 0; corner < cellCorners.size(); ++corner)
                placed.ground[corner] = ground->second[CornerIndex(PicturePoint(placed, cellCorners[corner]))];
        }
        // Tiled's rows run from the top.
        layer.Set({index % size.x, size.y - 1 - index / size.x}, placed);
    }
    return layer;
}

}

void Tileset::LoadFile(const std::filesystem::path& file, FieldReader& reader) {
    const std::optional<Json> json = ParseFile(file, reader);
    if (!json || !reader.Expect(!json->Has("image"), "a collection of pictures, not one sheet"))
        return;
    // Terrains come first, because a tile's own "ground" property then overwrites all four corners
    // and so wins.
    ReadTerrains((*json)["wangsets"], reader);
    const FieldReader::Step list(reader, "tiles");
    for (const Json& tile : (*json)["tiles"].AsArray()) {
        // The number of tiles stored so far serves as the position in the list, which holds as
        // long as no id comes twice.
        const FieldReader::Step item(reader, tiles.size());
        tiles[IntOf(tile["id"])] = LoadBeside<Sprite>(*this, tile["image"], reader);
        if (const std::optional<Ground> ground = GroundProperty(tile["properties"], reader))
            grounds[IntOf(tile["id"])].fill(*ground);
    }
}

void Tileset::ReadTerrains(const Json& sets, FieldReader& reader) {
    // Tiled numbers a terrain tile's edges and corners clockwise from its top edge: the corners are 1, the upper right,
    // to 7, the upper left.
    constexpr std::array<std::size_t, 4> wangCorners{5, 3, 1, 7};
    const FieldReader::Step list(reader, "wangsets");
    for (const Json& set : sets.AsArray()) {
        const FieldReader::Step item(reader, set["name"].AsString());
        // Slot 0 stands for no terrain, so the set's own terrains start at 1, as the numbers in a
        // "wangid" count them.
        std::vector<Ground> colors{Ground::None};
        for (const Json& color : set["colors"].AsArray())
            colors.push_back(GroundProperty(color["properties"], reader).value_or(Ground::Open));
        for (const Json& tile : set["wangtiles"].AsArray()) {
            const Json::Array& wang = tile["wangid"].AsArray();
            // All four corners are written below, so a tile that is in several sets keeps the
            // ground from the last one.
            CornerGrounds& ground = grounds[IntOf(tile["tileid"])];
            for (std::size_t corner = 0; corner < wangCorners.size(); ++corner) {
                // A "wangid" that is too short counts as 0, no terrain. A number beyond the set's
                // terrains gives None as well, and so does a negative one, which becomes a huge
                // value in the cast.
                const std::size_t color =
                    wangCorners[corner] < wang.size() ? static_cast<std::size_t>(IntOf(wang[wangCorners[corner]])) : 0;
                ground[corner] = color < colors.size() ? colors[color] : Ground::None;
            }
        }
    }
}

const TileLayer* TiledMap::FindLayer(const std::string& name) const {
    const auto found = layers.find(name);
    return found == layers.end() ? nullptr : &found->second;
}

void TiledMap::LoadFile(const std::filesystem::path& file, FieldReader& reader) {
    const std::optional<Json> json = ParseFile(file, reader);
    if (!json || !reader.Expect((*json)["orientation"].AsString() == "orthogonal" && !(*json)["infinite"].AsBool(),
                                "a finite, orthogonal map"))
        return;

    Tiles tiles;
    for (const Json& entry : (*json)["tilesets"].AsArray()) {
        const FieldReader::Step step(reader, "tilesets");
        if (const Ref<Tileset> tileset = LoadBeside<Tileset>(*this, entry["source"], reader)) {
            // Tiled numbers tiles across the whole map: with a "firstgid" of 101, the tileset's
            // tile 4 is 105. A tile without a sprite is entered too, so its number is known and
            // its cells simply read as empty.
            for (const auto& [id, sprite] : tileset->TilesById())
                tiles.byNumber[IntOf(entry["firstgid"]) + id] = sprite;
            for (const auto& [id, ground] : tileset->GroundsById())
                tiles.groundByNumber[IntOf(entry["firstgid"]) + id] = ground;
        } else {
            tiles.isComplete = false;
        }
    }
    ReadLayers((*json)["layers"], tiles, reader);
}

// Groups are read recursively into the same two collections, so a layer's name has to be unique in
// the whole map, not just in its group. On a clash the first layer stays as it was. A name ends up
// in layers or in faultyLayers, never in both.
void TiledMap::ReadLayers(const Json& list, const Tiles& tiles, FieldReader& reader) {
    for (const Json& layer : list.AsArray()) {
        const std::string& name = layer["name"].AsString();
        const FieldReader::Step step(reader, name);
        if (layer["type"].AsString() == "group")
            ReadLayers(layer["layers"], tiles, reader);
        else if (layer["type"].AsString() != "tilelayer")
            continue;
        else if (layers.contains(name) || faultyLayers.contains(name))
            reader.Fail("two layers have this name");
        else if (std::optional<TileLayer> read = ReadTileLayer(layer, tiles, reader))
            layers.emplace(name, std::move(*read));
        else
            faultyLayers.insert(name);
    }
}

}
