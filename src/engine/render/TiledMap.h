#pragma once

#include "engine/content/Asset.h"
#include "engine/render/TileLayer.h"

#include <map>
#include <set>
#include <string>

namespace Brindlecove::Engine {

/// A tileset made in Tiled (`.tsj`) that is a collection of SVG pictures.
class Tileset : public Asset {
public:
    const std::map<int, Ref<Sprite>>& TilesById() const { return tiles; }

protected:
    void LoadFile(const std::filesystem::path& file, FieldReader& reader) override;

private:
    std::map<int, Ref<Sprite>> tiles;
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
