#pragma once

#include "quests/nodes/ActionNode.h"

namespace Brindlecove {

class LevelDef;
class RegionDef;

/// Changes a world state: a named flag that opens exits and switches props. Only a permanent one is saved.
class SceneStateNode : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    std::string stateTag;
};

class AddSceneState : public SceneStateNode {
public:
    void Describe(Engine::Fields& fields) override;

    bool isPermanent = false;

protected:
    void Act() override;
};

class RemoveSceneState : public SceneStateNode {
public:
    void Describe(Engine::Fields& fields) override;

    bool isPermanent = false;

protected:
    void Act() override;
};

class RemoveTempSceneState : public SceneStateNode {
protected:
    void Act() override;
};

/// Makes the enemies hold still, or wakes them.
class SetCombatAIStandby : public ActionNode {
public:
    SetCombatAIStandby() : ActionNode(Needs::World) {}

    void Describe(Engine::Fields& fields) override;

    bool isOnStandby = false;

protected:
    void Act() override;
};

class SetPlayerLight : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;

    bool isEnabled = false;

protected:
    void Act() override;
};

class LevelUnlock : public ActionNode {
public:
    LevelUnlock() : ActionNode(Needs::Nothing, Order::Immediate) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<LevelDef> level;

protected:
    void Act() override;
};

class UnlockQuest : public ActionNode {
public:
    UnlockQuest() : ActionNode(Needs::Nothing, Order::ActAfter) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<QuestGraph> questToUnlock;

protected:
    void Act() override;
};

/// Sets where the saved game starts. A save made while there is a player writes the player's own place over it.
class SetStartingRegion : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<RegionDef> regionDef;
    std::string positionMarker;

protected:
    void Act() override;
};

/// Sends the player to a marker of a region. The next nodes are entered while the journey is under way.
class TeleportToPosition : public QuestEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;

    Engine::Ref<RegionDef> region;
    std::string positionMarkerId;
};

}
