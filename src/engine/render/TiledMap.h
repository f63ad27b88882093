#pragma once

#include "engine/content/Asset.h"
#include "engine/render/TileLayer.h"

#include <map>
#include <set>
#include <string>

namespace Brindlecove::Engine {

/// A tileset made in Tiled (`.tsj`) that is a collection of SVG pictures.
/// A tile names its ground with a property "ground" ("wall", "water" or "open") for its whole cell; a tile of a
/// terrain set takes, at each corner, the property of the terrain there, and is open where the terrain has none.
class Tileset : public Asset {
public:
    const std::map<int, Ref<Sprite>>& TilesById() const { return tiles; }
    /// At the corners of the picture, in the order of `CornerGrounds`; a tile that names no ground is left out.
    const std::map<int, CornerGrounds>& GroundsById() const { return grounds; }

protected:
    void LoadFile(const std::filesystem::path& file, FieldReader& reader) override;

private:
    void ReadTerrains(const Json& sets, FieldReader& reader);

    std::map<int, Ref<Sprite>> tiles;
    std::map<int, CornerGrounds> grounds;
};

/// The tile layers of a map made in Tiled (`.tmj`): orthogonal and finite, with its layers stored as plain arrays and
/// its tilesets in files of their own.
class TiledMap : public Asset {
public:
    /// Null when the map has no tile layer of that name.
    const TileLayer* FindLayer(const std::string& name) const;
    /// Whether the layer could not be read, a fault that has been reported: checks of what it holds say nothing more.
    bool IsFaulty(const std::string& name) const { return faultyLayers.contains(name); }

    /// The map's tiles by the numbers that its layers hold them by.
    struct Tiles {
        std::map<int, Ref<Sprite>> byNumber;
        std::map<int, CornerGrounds> groundByNumber;
        /// False when a tileset could not be read.
        bool isComplete = true;
    };

protected:
    void LoadFile(const std::filesystem::path& file, FieldReader& reader) override;

private:
    void ReadLayers(const Json& list, const Tiles& tiles, FieldReader& reader);

    std::map<std::string, TileLayer> layers;
    std::set<std::string> faultyLayers;
};

}
