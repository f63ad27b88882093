/*
 * Checks a place named in quest content and puts triggers there for the node that owns it. A place
 * is a region with a marker label, a character or both, and a radius around the spot.
 * `PlaceTrigger` remembers what it creates in `placedTriggers`, which `DismissTriggers` empties
 * and `DescribeTriggers` counts.
 */
#include "quests/nodes/objectives/QuestPlace.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestManager.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

void QuestPlace::DescribePlace(Fields& fields) {
    fields("regionDef", regionDef).Means("the region in which the place lies");
    fields("positionMarker", positionMarker).Means("the label of the marker at the place, in that region's scene");
    fields("targetCharacter", targetCharacter)
        .Means("marks the place by where this character stands, when no marker is given");
    fields("radius", radius)
        .Means("how near, in world units, the player must come; the check wants the circle to touch a cell a walker "
               "reaches");
}

void QuestPlace::ValidatePlace(Validator& validator) const {
    NodeChecks::RequireSet(validator, regionDef, "regionDef");
    NodeChecks::RequireSet(validator, !positionMarker.empty() || targetCharacter, "positionMarker or targetCharacter");
    NodeChecks::RequireSet(validator, radius > 0, "radius");
    NodeChecks::CheckMarker(validator, positionMarker, regionDef);
    // Reach can be judged only for a marker in a known region with a radius above 0, so a place
    // given by a character alone ends here.
    if (!regionDef || positionMarker.empty() || radius <= 0)
        return;
    // One label may stand on several markers, and each is tested: with three markers of which two
    // are out of reach, two failures are reported.
    for (const Vec2& place : regionDef->MarkerPositions(positionMarker)) {
        if (const std::string fault = regionDef->UnreachableFault(place, radius); !fault.empty())
            validator.Fail(fmt::format("the marker \"{}\": {}", positionMarker, fault));
    }
}

Ref<ObjectiveTrigger> QuestPlace::PlaceTrigger(QuestEventNode& node, const Ref<CharacterDef>& character) {
    const SceneManager& scenes = *SceneManager::Instance();
    Vec2 position;
    // One of these is enough to leave the node without a trigger: the world is not ready, another
    // region is loaded, or no position is found.
    if (!scenes.IsWorldReady() || scenes.currentRegion != regionDef ||
        !scenes.TryGetPositionInScene(position, positionMarker, character))
        return {};
    Vec2 marked;
    // The position came from the character when no label is set or the label is not found in this
    // scene. A marker that is found gives false, even if a character was passed too.
    const bool atPerson = positionMarker.empty() || !scenes.TryGetPositionByLabel(positionMarker, marked);

    const Ref<SceneObject> object = Instantiate(QuestManager::Instance()->objectiveTriggerPrefab, Vec3(position, 0));
    object->GetComponent<CircleCollider2D>()->SetRadius(radius);
    const Ref<ObjectiveTrigger> trigger = object->GetComponent<ObjectiveTrigger>();
    trigger->questNode = node;
    trigger->atPerson = atPerson;
    // References to triggers that no longer exist are dropped first, so the list does not grow
    // with each scene load.
    RemoveNone(placedTriggers);
    placedTriggers.push_back(trigger);
    return trigger;
}

void QuestPlace::DismissTriggers() {
    // The list is emptied before the first `Dismiss`, so a second call finds nothing left to
    // dismiss.
    for (const Ref<ObjectiveTrigger>& trigger : std::exchange(placedTriggers, {})) {
        if (trigger)
            trigger->Dismiss();
    }
}

std::string QuestPlace::DescribeTriggers() const {
    const auto placed = std::ranges::count_if(placedTriggers, [](const auto& trigger) { return bool(trigger); });
    const auto armed =
        std::ranges::count_if(placedTriggers, [](const auto& trigger) { return trigger && trigger->active; });
    // A character's name is shown in preference to the marker's label. With two triggers there and
    // one active, the text ends in "(2 triggers there, 1 armed)".
    const std::string place = targetCharacter ? targetCharacter->Name() : positionMarker;
    return fmt::format("the player at {} in {} ({} triggers there, {} armed)", place,
                       regionDef ? regionDef->Name() : "any region", placed, armed);
}

}
