#include "quests/nodes/NodeChecks.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/definitions/LevelDef.h"

namespace Brindlecove {

using namespace Engine;

void NodeChecks::RequireSet(Validator& validator, bool isSet, std::string_view field) {
    validator.Require(isSet, fmt::format("{} is not set", field));
}

void NodeChecks::CheckMarker(Validator& validator, std::string_view label, const Ref<RegionDef>& region) {
    if (label.empty())
        return;
    const auto hasMarker = [label](const Ref<RegionDef>& candidate) { return candidate->HasMarker(label); };
    if (region)
        validator.Require(hasMarker(region), fmt::format("{} has no marker \"{}\"", region->Name(), label));
    else if (std::ranges::none_of(Content::LoadAll<RegionDef>("Assets/Regions"), hasMarker))
        validator.Fail(fmt::format("no region has a marker \"{}\"", label));
}

}
