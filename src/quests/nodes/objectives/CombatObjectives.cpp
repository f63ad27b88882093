/*
 * Quest objectives that start a fight and exit when it is won. CombatObjective holds the shared
 * course: wait for arrival, watch the player for defeat, begin the fight, run the base enter step,
 * await victory and exit. DefeatEnemies and DefeatBoss fill in BeginFight and AwaitVictory, the
 * first by polling the enemy count, the second by waiting for a flag. Leaving or abandoning the
 * node drops the player subscription and calls EndFight, so whatever BeginFight changes outside
 * the node has to be undone there.
 */
#include "quests/nodes/objectives/CombatObjectives.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "combat/boss/BossBody.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

using NodeChecks::CheckMarker;
using NodeChecks::RequireSet;

namespace {

constexpr int attackersBesideBoss = 5;
constexpr int usualAttackers = 2;

}

void CombatObjective::Describe(Fields& fields) {
    ObjectiveEventNode::Describe(fields);
    fields("spawnpointId", spawnpointId).Means("the label of the marker around which the enemies appear");
    fields("cameraPositionMarkerId", cameraPositionMarkerId)
        .Means("the label of the marker that the camera shows the fight from");
}

void CombatObjective::Validate(Validator& validator) const {
    ObjectiveEventNode::Validate(validator);
    // CheckMarker lets an empty label pass, so both labels are also required to be set.
    RequireSet(validator, !spawnpointId.empty(), "spawnpointId");
    RequireSet(validator, !cameraPositionMarkerId.empty(), "cameraPositionMarkerId");
    CheckMarker(validator, spawnpointId);
    CheckMarker(validator, cameraPositionMarkerId);
}

Routine CombatObjective::OnEnter() {
    co_await Arrived();
    // However often the fight restarts, the player's death is heard once.
    StopWatchingPlayer();
    // The character is remembered so that the handler is later removed from the same one it was
    // added to, even if EntityManager has another player by then.
    watchedPlayer = EntityManager::Instance()->playerCharacter;
    watchedPlayer->onCharacterDead.Add(this, &CombatObjective::OnPlayerDefeated);
    BeginFight();
    co_await ObjectiveEventNode::OnEnter();
    co_await AwaitVictory();
    Exit();
}

// A plain function that returns the base's routine, so the clean-up is done by the time the call
// returns. The handlers go before LeaveCombat, so nothing raised while combat is left can reach
// this node through them.
Routine CombatObjective::OnExit() {
    StopWatchingPlayer();
    EndFight();
    SceneManager::Instance()->LeaveCombat();
    return ObjectiveEventNode::OnExit();
}

void CombatObjective::OnAbandoned() {
    StopWatchingPlayer();
    EndFight();
    ObjectiveEventNode::OnAbandoned();
}

// Defeat does not end the objective: there is no Exit here, and the node goes on waiting for
// victory while the scene manager restarts the fight.
void CombatObjective::OnPlayerDefeated() {
    SceneManager::Instance()->RestartCombat(cameraPositionMarkerId);
}

void CombatObjective::StopWatchingPlayer() {
    if (watchedPlayer)
        watchedPlayer->onCharacterDead.RemoveAll(this);
}

void DefeatEnemies::Describe(Fields& fields) {
    CombatObjective::Describe(fields);
    fields("count", count).Means("how many enemies come; all must be beaten");
    fields("enemyDef", enemyDef).Means("the kind of enemy");
    fields("spawnRadius", spawnRadius).Means("how far from the marker, in world units, they appear");
    fields("startOnStandby", startOnStandby).Means("the enemies hold still until a `SetCombatAIStandby` wakes them");
    fields("noPathfindingObstacle", noPathfindingObstacle)
        .Means("the walls at the edges of the fight's view keep walkers in but do not block paths");
}

void DefeatEnemies::Validate(Validator& validator) const {
    CombatObjective::Validate(validator);
    RequireSet(validator, enemyDef, "enemyDef");
    validator.Require(count > 0, "a wave without enemies is never won");
}

// Having no enemies is not enough, since that is also true before the first one appears. A count
// that runs 0, 0, 3, 1, 0 is a victory only at the last 0, because enteredCombat was set at the 3.
bool DefeatEnemies::CheckIsBattleComplete() const {
    return enteredCombat && !EntityManager::Instance()->HasEnemiesLeft();
}

std::string DefeatEnemies::WaitingFor() const {
    const int left = EntityManager::Instance()->GetEnemiesCount();
    // The second part tells apart the two meanings of 0 left: a wave that is beaten and one that
    // has not appeared.
    return fmt::format("{} enemies left, {} seen since the wave began", left, enteredCombat ? "some" : "none");
}

void DefeatEnemies::BeginFight() {
    // Left over from an earlier run, a true flag would win the new fight before its enemies
    // appear.
    enteredCombat = false;
    SceneManager::Instance()->EnterCombat(enemyDef, count, spawnpointId, cameraPositionMarkerId, startOnStandby,
                                          spawnRadius, noPathfindingObstacle);
}

Routine DefeatEnemies::AwaitVictory() {
    constexpr float pauseAfterLastEnemy = 1;
    while (!CheckIsBattleComplete()) {
        // Once set, the flag stays set for the rest of the fight, even when the count drops to 0.
        enteredCombat = enteredCombat || EntityManager::Instance()->HasEnemiesLeft();
        co_await NextFrame();
    }
    co_await Seconds(pauseAfterLastEnemy);
}

void DefeatBoss::Describe(Fields& fields) {
    CombatObjective::Describe(fields);
    fields("defeatPointId", defeatPointId).Means("the label of the marker at which the boss is beaten");
    fields("bossPrefab", bossPrefab).Means("the template of the boss");
    fields("leftArenaMarginTiles", leftArenaMarginTiles)
        .Means("cells of the map kept out of the boss's arena on the left");
    fields("rightArenaMarginTiles", rightArenaMarginTiles).Means("cells left out on the right");
    fields("topArenaMarginTiles", topArenaMarginTiles).Means("cells left out at the top");
    fields("bottomArenaMarginTiles", bottomArenaMarginTiles).Means("cells left out at the bottom");
}

void DefeatBoss::Validate(Validator& validator) const {
    CombatObjective::Validate(validator);
    // `defeatPointId` may stay empty; only a label that is given has to exist.
    CheckMarker(validator, defeatPointId);
    validator.Require(bossPrefab && bossPrefab->Root().GetComponentInChildren<BossBody>(),
                      "bossPrefab holds no BossBody");
}

std::string DefeatBoss::WaitingFor() const {
    return isBossDefeated ? "the boss has fallen"
                          : fmt::format("the boss to fall (it {})", boss ? "stands" : "is gone");
}

void DefeatBoss::BeginFight() {
    // The boss of an earlier run goes first, so that two never stand in the arena.
    DestroyNow(bossObject);
    EntityManager::Instance()->numMaxAttackingEnemies = attackersBesideBoss;
    PlaceBoss();
    SceneManager::Instance()->EnterCombat(cameraPositionMarkerId, false);
    // The subscription needs the `boss` that PlaceBoss has just found, so it cannot come earlier
    // than that call.
    boss->onBossDestroyed.Add(this, &DefeatBoss::OnBossDefeated);
    // Cleared last, so that neither an earlier fight nor anything set off by the steps above
    // counts as a win.
    isBossDefeated = false;
}

void DefeatBoss::PlaceBoss() {
    const SceneManager& scenes = *SceneManager::Instance();
    Vec2 position;
    // The spawn marker is tried first and the camera's marker only if that fails; whichever is
    // found fills `position`. With neither, the prefab is instantiated without a position of its
    // own.
    const bool hasPlace = scenes.TryGetPositionByLabel(spawnpointId, position) ||
                          scenes.TryGetPositionByLabel(cameraPositionMarkerId, position);
    bossObject = hasPlace ? Instantiate(bossPrefab, Vec3(position, 0)) : Instantiate(bossPrefab);

    // Used without a check, relying on Validate, which demands a BossBody somewhere in the prefab.
    boss = bossObject->GetComponentInChildren<BossBody>();
    boss->arenaMarginTilesLeft = leftArenaMarginTiles;
    boss->arenaMarginTilesRight = rightArenaMarginTiles;
    boss->arenaMarginTilesTop = topArenaMarginTiles;
    boss->arenaMarginTilesBottom = bottomArenaMarginTiles;
    boss->defeatPositionMarker = defeatPointId;
}

Routine DefeatBoss::AwaitVictory() {
    // Waits for the flag and not for the `boss` reference, which may be unset, as the tests in
    // WaitingFor and EndFight allow.
    co_await Until([this] { return isBossDefeated; });
}

void DefeatBoss::EndFight() {
    // BeginFight raised this shared limit from 2 to 5. It returns to the fixed usual value, not to
    // whatever it was before, so a different limit set elsewhere does not survive a boss fight.
    EntityManager::Instance()->numMaxAttackingEnemies = usualAttackers;
    if (boss)
        boss->onBossDestroyed.RemoveAll(this);
}

}
