#pragma once

#include "quests/ObjectiveEventNode.h"
#include "quests/nodes/objectives/QuestPlace.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

class ResourceItemDef;
class SkillDef;

/// An objective that is met at a trigger. While its place is not in the scene it waits without one.
class PlaceObjective : public ObjectiveEventNode, public QuestPlace {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;
    Engine::Routine OnSceneLoaded() override;
    std::string WaitingFor() const override { return DescribeTriggers(); }

    virtual void CreateObjectiveTrigger() = 0;

protected:
    explicit PlaceObjective(float defaultRadius) : QuestPlace(defaultRadius) {}

    /// The same as `PlaceTrigger`, armed.
    Engine::Ref<ObjectiveTrigger> PlaceArmedTrigger(const Engine::Ref<CharacterDef>& character);
};

/// Walk to a marker; `targetCharacter` serves the pointer alone. Arriving makes the node's quest the current one.
class ArriveAt : public PlaceObjective {
public:
    ArriveAt() : PlaceObjective(0) {}

    void Validate(Engine::Validator& validator) const override;
    Engine::Routine OnExit() override;
    void CreateObjectiveTrigger() override;
};

/// Press the context action at a place.
class InteractWith : public PlaceObjective {
public:
    InteractWith() : PlaceObjective(0.8f) {}

    void Describe(Engine::Fields& fields) override;
    void CreateObjectiveTrigger() override;

    Engine::Ref<Engine::Sprite> actionIcon;
};

/// Use an item from the hotbar at a place. It stays in the inventory: follow with `TakeResourceItems` to use it up.
class UseItem : public PlaceObjective {
public:
    UseItem() : PlaceObjective(0) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    Engine::Routine OnExit() override;
    void CreateObjectiveTrigger() override;

    Engine::Ref<ResourceItemDef> item;
    // Notes for the author: play reads neither.
    int amount = 0;
    bool consumeItem = false;
};

/// Use a skill at a place.
class UseSkill : public PlaceObjective {
public:
    UseSkill() : PlaceObjective(1) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void CreateObjectiveTrigger() override;

    Engine::Ref<SkillDef> skill;
};

}
