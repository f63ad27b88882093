/*
 * Fills in the place and the currency of a save slot, and puts fixed marks in their stead when
 * there is no save.
 */
#include "ui/title/SaveSlotStatsElement.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/definitions/LevelDef.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

namespace {

constexpr const char* unknownPlace = "??????";
constexpr const char* unknownAmount = "------";

// Goes through the regions level by level and takes the first whose definition name matches. A
// region that is not found and one without a display name both give `unknownPlace`.
std::string PlaceName(std::string_view regionName, const std::vector<Ref<LevelDef>>& levels) {
    for (const Ref<LevelDef>& level : levels) {
        for (const Ref<RegionDef>& region : level->regions) {
            if (region->Name() == regionName)
                return region->displayName.empty() ? unknownPlace : region->displayName;
        }
    }
    return unknownPlace;
}

}

void SaveSlotStatsElement::Describe(Fields& fields) {
    fields("_level", _level);
    fields("_currency", _currency);
    fields("_playtime", _playtime);
}

void SaveSlotStatsElement::Hydrate(const std::optional<SerializablePlayerData>& playerData,
                                   const std::vector<Ref<LevelDef>>& levelDefs) {
    _level->SetText(playerData ? PlaceName(playerData->startingRegion.regionDefName, levelDefs) : unknownPlace);
    // A currency of 250 reads "$250", and a slot without a save "$------".
    _currency->SetText("$" + (playerData ? std::to_string(playerData->currency) : unknownAmount));
}

}
