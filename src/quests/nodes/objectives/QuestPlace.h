#pragma once

#include "engine/core/Math.h"
#include "quests/IWorldPosition.h"

#include <vector>

namespace Brindlecove {

class ObjectiveTrigger;
class QuestEventNode;

/// The part of a node that names a place and puts an objective trigger there.
class QuestPlace : public IWorldPosition {
public:
    Engine::Ref<RegionDef> GetRegionDef() const override { return regionDef; }
    const std::string& GetPositionMarker() const override { return positionMarker; }
    Engine::Ref<CharacterDef> GetTargetCharacter() const override { return targetCharacter; }
    float GetRadius() const override { return radius; }

    Engine::Ref<RegionDef> regionDef;
    std::string positionMarker;
    Engine::Ref<CharacterDef> targetCharacter;
    float radius;

protected:
    explicit QuestPlace(float defaultRadius) : radius(defaultRadius) {}
    ~QuestPlace() = default;

    void DescribePlace(Engine::Fields& fields);
    void ValidatePlace(Engine::Validator& validator) const;

    /// A disarmed trigger at the marker, or else where `character` stands; none when the place is not in this scene.
    Engine::Ref<ObjectiveTrigger> PlaceTrigger(QuestEventNode& node, const Engine::Ref<CharacterDef>& character);
    /// A trigger that outlived its objective would run the rest of the quest a second time.
    void DismissTriggers();
    /// In words: where the player is awaited, and how many of the triggers there are armed.
    std::string DescribeTriggers() const;

private:
    std::vector<Engine::Ref<ObjectiveTrigger>> placedTriggers;
};

}
