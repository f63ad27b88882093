#pragma once

#include "quests/ObjectiveEventNode.h"

namespace Brindlecove::Engine {
class SceneObject;
class Template;
}

namespace Brindlecove {

class BossBody;
class Character;
class CharacterDef;

/// An objective that is a fight. When the player falls, the fight restarts and its enter step runs again.
class CombatObjective : public ObjectiveEventNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;
    void OnAbandoned() override;

    std::string spawnpointId;
    /// Where the camera centres, and where a fallen player is revived.
    std::string cameraPositionMarkerId;

protected:
    virtual void BeginFight() = 0;
    virtual Engine::Routine AwaitVictory() = 0;
    /// Undoes `BeginFight`, whether the fight was won or dropped.
    virtual void EndFight() = 0;

private:
    void OnPlayerDefeated();
    void StopWatchingPlayer();

    Engine::Ref<Character> watchedPlayer;
};

/// A wave of enemies, met one second after the last is gone.
class DefeatEnemies : public CombatObjective {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    bool CheckIsBattleComplete() const;
    std::string WaitingFor() const override;

    int count = 1;
    Engine::Ref<CharacterDef> enemyDef;
    float spawnRadius = 0;
    bool startOnStandby = false;
    bool noPathfindingObstacle = false;
    /// Enemies have been seen alive since the fight began.
    bool enteredCombat = false;

protected:
    void BeginFight() override;
    Engine::Routine AwaitVictory() override;
    void EndFight() override { enteredCombat = false; }
};

/// The boss, met when it reports its destruction.
class DefeatBoss : public CombatObjective {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    std::string WaitingFor() const override;

    std::string defeatPointId;
    Engine::Ref<Engine::Template> bossPrefab;
    int leftArenaMarginTiles = 1;
    int rightArenaMarginTiles = 1;
    int topArenaMarginTiles = 2;
    int bottomArenaMarginTiles = 3;
    bool isBossDefeated = false;
    Engine::Ref<BossBody> boss;

protected:
    void BeginFight() override;
    Engine::Routine AwaitVictory() override;
    void EndFight() override;

private:
    void PlaceBoss();
    void OnBossDefeated() { isBossDefeated = true; }

    /// The whole copy of `bossPrefab`, of which the body may be a child.
    Engine::Ref<Engine::SceneObject> bossObject;
};

}
