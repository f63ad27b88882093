#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace Brindlecove {

class CharacterDef;
class CharacterMapDef;
class RegionDef;

// The small records inside a saved game. They refer to definitions by asset name.

/// Where a character is, across regions: at a marker, or at a position.
struct GlobaCharacterPositionInfo {
    void Describe(Engine::Fields& fields);

    Engine::Ref<CharacterDef> GetCharacterDef() const;
    Engine::Ref<RegionDef> GetRegionDef() const;
    bool IsInRegion(const Engine::Ref<RegionDef>& region) const;
    Engine::Vec2 GetPosition() const { return {position[0], position[1]}; }
    /// The origin stands for "no position".
    bool HasPosition() const;

    std::string characterDefName;
    std::string instanceTag;
    std::string regionDefName;
    std::string positionMarkerTag;
    std::array<float, 2> position{};
};

/// One stack of an inventory.
struct ItemInfo {
    void Describe(Engine::Fields& fields);

    std::string itemDefName;
    int stackSize = 0;
};

/// Something that a chest threw out and that nobody has picked up yet: it lies where it landed until someone does.
struct ChestDropInfo {
    void Describe(Engine::Fields& fields);

    Engine::Vec2 GetPosition() const { return {position[0], position[1]}; }

    /// The chest's `ID`.
    std::string chestId;
    /// The asset name of the `ItemDrop`.
    std::string itemDropName;
    std::array<float, 2> position{};
};

/// A pushed prop that came to rest on a pressure plate, which holds it there when the scene is made again, so that the
/// doors that the plate opens agree with it. A prop that rests anywhere else goes back to its start.
struct PropOnPlateInfo {
    void Describe(Engine::Fields& fields);

    Engine::Vec2 GetPosition() const { return {position[0], position[1]}; }

    /// The scene that it stands in, and its object's path in that scene.
    std::string sceneName;
    std::string propPath;
    std::array<float, 2> position{};
};

/// One prop placed in a sandbox area.
struct DeployedItemInfo {
    DeployedItemInfo() = default;
    DeployedItemInfo(std::string name, int x, int y) : itemDefName(std::move(name)), position{x, y} {}
    DeployedItemInfo(std::string name, Engine::Vec3i cell) : DeployedItemInfo(std::move(name), cell.x, cell.y) {}

    void Describe(Engine::Fields& fields);

    std::string itemDefName;
    std::array<int, 2> position{};
};

/// The outfit maps that the story has put on every character of one definition.
struct CharacterMapInfo {
    void Describe(Engine::Fields& fields);

    /// One entry for each name; none where no map has it.
    std::vector<Engine::Ref<CharacterMapDef>> GetCharacterMaps() const;
    bool HasCharacterMap(std::string_view name) const;

    std::string characterDefName;
    std::vector<std::string> characterMapNames;
};

/// The states that the story has given every character of one definition.
struct CharacterStateInfo {
    void Describe(Engine::Fields& fields);

    bool HasCharacterState(std::string_view name) const;

    std::string characterDefName;
    std::vector<std::string> characterStateNames;
};

}
