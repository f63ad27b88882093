/*
 * Describes the fields of the small save records and turns the names they hold back into
 * definitions. The lookups go through the lists of `DataManager` on each call and keep no result,
 * so the records stay plain data and a lookup needs `DataManager` to exist. The membership tests
 * compare the stored names alone and need no definitions.
 */
#include "foundation/saves/PlayerDataRecords.h"

#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/Lookups.h"

namespace Brindlecove {

using namespace Engine;

void GlobaCharacterPositionInfo::Describe(Fields& fields) {
    fields("characterDefName", characterDefName);
    fields("instanceTag", instanceTag);
    fields("regionDefName", regionDefName, "region");
    fields("positionMarkerTag", positionMarkerTag);
    fields("position", position);
}

// The letter case of the stored name does not matter here, unlike in `IsInRegion`, which compares
// names exactly.
Ref<CharacterDef> GlobaCharacterPositionInfo::GetCharacterDef() const {
    return FindByNameIgnoringCase(DataManager::Instance()->characters, characterDefName);
}

Ref<RegionDef> GlobaCharacterPositionInfo::GetRegionDef() const {
    // Regions are listed under their levels, so every level is searched in turn until one has the
    // name. If two levels had a region of the same name, the earlier level would win.
    for (const Ref<LevelDef>& level : DataManager::Instance()->levelDefs) {
        if (Ref<RegionDef> region = FindByName(level->regions, regionDefName))
            return region;
    }
    return {};
}

// Compares names without a lookup; an empty reference is in no region.
bool GlobaCharacterPositionInfo::IsInRegion(const Ref<RegionDef>& region) const {
    return region && region->Name() == regionDefName;
}

bool GlobaCharacterPositionInfo::HasPosition() const {
    constexpr float nearOrigin = 9.9999994e-11f;
    // Compares the squared length, which puts the limit about 0.00001 from the origin. A position
    // of (0.001, 0) gives 0.000001 and counts; (0.000001, 0) gives 0.000000000001 and does not.
    return glm::dot(GetPosition(), GetPosition()) >= nearOrigin;
}

void ItemInfo::Describe(Fields& fields) {
    fields("itemDefName", itemDefName);
    fields("stackSize", stackSize);
}

void ChestDropInfo::Describe(Fields& fields) {
    fields("chestId", chestId);
    fields("itemDropName", itemDropName);
    fields("position", position);
}

void PropOnPlateInfo::Describe(Fields& fields) {
    fields("sceneName", sceneName);
    fields("propPath", propPath);
    fields("position", position);
}

void DeployedItemInfo::Describe(Fields& fields) {
    fields("itemDefName", itemDefName);
    fields("position", position);
}

void CharacterMapInfo::Describe(Fields& fields) {
    fields("characterDefName", characterDefName);
    fields("characterMapNames", characterMapNames);
}

std::vector<Ref<CharacterMapDef>> CharacterMapInfo::GetCharacterMaps() const {
    return FindEachByName(DataManager::Instance()->characterMaps, characterMapNames);
}

bool CharacterMapInfo::HasCharacterMap(std::string_view name) const {
    return Contains(characterMapNames, name);
}

void CharacterStateInfo::Describe(Fields& fields) {
    fields("characterDefName", characterDefName);
    fields("characterStateNames", characterStateNames, "character state");
}

bool CharacterStateInfo::HasCharacterState(std::string_view name) const {
    return Contains(characterStateNames, name);
}

}
