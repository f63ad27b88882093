/*
 * Starts, restarts and ends fights, and revives a fallen player. isInCombat lets music, camera and
 * exits be set up once for a fight, while a later wave through the longer EnterCombat just adds
 * enemies. LeaveCombat takes the setup back, but not before the last enemy is gone. The names of
 * the interrupted music are kept throughout, so that the right tune can return. Both revivals run
 * in the one `revival` handle, which a scene change stops, because all of them drive the same
 * black screen.
 */
#include "foundation/scenes/SceneManager.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/camera/CombatCameraCollider.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "foundation/utilities/Utilities.h"
#include "quests/QuestManager.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float musicVolume = 0.3f;
constexpr float combatScale = 6.5f;

void AllowSaving(bool allowed) {
    UIManager::Instance()->onScreenControlsSystem->SaveButon()->SetInteractable(allowed);
}

}

void SceneManager::EnterCombat(std::string cameraMarker, bool noPathfindingObstacle) {
    // Sets the flag and learns its old value in one step. During a fight the call ends here, and
    // the first camera marker and tune stay.
    if (std::exchange(isInCombat, true))
        return;
    AudioManager& audio = *AudioManager::Instance();
    // Quest music takes the place of region music, so one of the two is stopped at most. Neither
    // name is cleared, since ResumeMusicAfterCombat needs them.
    if (!lastQuestMusic.empty())
        audio.Stop(questMusicTag);
    else if (!lastDefaultMusic.empty())
        audio.Stop(lastDefaultMusic);
    const std::string& regionMusic = currentRegion->defaultCombatMusic;
    // A fight can outlast its tune.
    audio.PlayLooping(regionMusic.empty() ? defaultCombatMusic : regionMusic, combatMusicTag, musicVolume);

    cameraPositionMarker = std::move(cameraMarker);
    SetupCombatCamera(noPathfindingObstacle);
    // The earlier locks need no saving: LeaveCombat has UpdateTriggers work them out again from
    // the world states.
    for (const Ref<TransitionTriggerArea>& exit : transitionTriggers)
        exit->isLocked = true;
    // Comes before the longer overload spawns its wave, which would otherwise be cleared along
    // with the old enemies.
    EntityManager::Instance()->ClearEnemies();
}

void SceneManager::EnterCombat(const Ref<CharacterDef>& enemy, int count, std::string_view spawnMarker,
                               std::string cameraMarker, bool startOnStandby, float spawnRadius,
                               bool noPathfindingObstacle) {
    AllowSaving(false);
    // Returns at once when a fight is already running, so that the enemies below join it as
    // another wave.
    EnterCombat(std::move(cameraMarker), noPathfindingObstacle);
    SpawnEnemies(enemy, count, spawnMarker, spawnRadius, startOnStandby);
}

void SceneManager::SetupCombatCamera(bool noPathfindingObstacle) {
    // Reads the marker name that EnterCombat has just stored. If no marker has it, the fight goes
    // on without a combat camera or an edge.
    const Ref<PositionMarker> marker = GetPositionMarkerByLabel(cameraPositionMarker);
    if (!marker)
        return Log::Error("[SceneManager] Could not find position marker {} to center on during combat.",
                          cameraPositionMarker);
    CharacterInputManager::Instance()->SetCameraControlEnabled(false);
    cameraController->SetTargetScale(combatScale);
    cameraController->SetScrollTarget(marker->Owner());
    // A second call during the fight moves the camera but keeps the edge, as LeaveCombat destroys
    // only the one stored here.
    if (combatCameraCollider)
        return;
    combatCameraCollider = Instantiate(combatCameraColliderTemplate);
    const Ref<CombatCameraCollider> edge = combatCameraCollider->GetComponent<CombatCameraCollider>();
    edge->SetPathfinder(worldGrid);
    edge->SetNoPathfindingObstacle(noPathfindingObstacle);
}

void SceneManager::SpawnEnemies(const Ref<CharacterDef>& enemy, int count, std::string_view spawnMarker,
                                float spawnRadius, bool startOnStandby) {
    Vec2 point;
    if (!TryGetPositionByLabel(spawnMarker, point))
        return Log::Error("[SceneManager] Tried to spawn enemies at ${}, but could not find position marker.",
                          spawnMarker);
    for (int spawned = 0; spawned < count; ++spawned) {
        if (spawnRadius > 0) {
            const float distance = Random::Range(0.f, spawnRadius);
            // The new point is the centre for the next enemy, so a group can wander off: with a
            // radius of 2, the third may stand up to 6 from the marker. A radius of 0 puts them
            // all on the marker.
            point = PolarUtils::PolarToCartesian(distance, Random::Range(0.f, 2 * pi), point);
        }
        EntityManager::Instance()->CreateEnemy(enemy, point, startOnStandby);
    }
}

void SceneManager::LeaveCombat() {
    EntityManager& entities = *EntityManager::Instance();
    if (entities.HasEnemiesLeft())
        return;
    CharacterInputManager::Instance()->SetCameraControlEnabled(true);
    SetCameraFocusToPlayer();
    // Gives each exit the lock that its world states call for, in place of the fight's blanket
    // lock.
    UpdateTriggers();
    // Forgotten at once, so that a wave which starts in this very frame gets an edge of its own.
    DestroyNow(combatCameraCollider);
    entities.ClearEnemies();
    // Has to be asked before the flag is cleared. A call outside a fight must leave the music
    // alone.
    if (isInCombat)
        ResumeMusicAfterCombat();
    isInCombat = false;
    AllowSaving(true);
}

void SceneManager::ResumeMusicAfterCombat() {
    // Whatever became of the fight's tune, the music of before comes back, unless it already has.
    AudioManager& audio = *AudioManager::Instance();
    audio.Stop(combatMusicTag);
    if (!lastQuestMusic.empty()) {
        // Starting a tune that still plays under this tag would begin it again or double it.
        if (!audio.IsPlaying(questMusicTag))
            audio.PlayLooping(lastQuestMusic, questMusicTag, musicVolume);
    } else if (!lastDefaultMusic.empty() && !audio.IsPlaying(lastDefaultMusic)) {
        // The tag and volume are those GreetRegion uses, so the music returns as loud as before
        // and can be stopped by its name.
        audio.PlayLooping(lastDefaultMusic, lastDefaultMusic, regionMusicVolume);
    }
}

void SceneManager::RestartCombat(std::string_view spawnMarker) {
    // A restart under way is left to finish, while RestartExploration begins anew. An unknown
    // label gives an empty marker, and the player is then revived as outside a fight.
    if (!revival.IsRunning())
        revival = StartRoutine(RestartCombatRoutine(GetPositionMarkerByLabel(spawnMarker)));
}

void SceneManager::RestartExploration() {
    // This answers the player's death in any world scene. During a fight the restart has to come
    // through RestartCombat instead.
    if (isInCombat)
        return;
    revival.Stop();
    revival = StartRoutine(ReviveRoutine());
}

// The marker is taken by value, since the routine runs on long after its caller has returned.
Routine SceneManager::RestartCombatRoutine(Ref<PositionMarker> marker) {
    const Ref<EntityManager> entities = EntityManager::Instance();
    co_await AnimateFade(true);
    // Everything up to the second fade happens behind the black screen. The standby lasts until
    // the screen is clear, so that no enemy acts against a player who cannot see.
    entities->SetCombatAIStandby(true);
    // The old enemies go before the quest nodes restart, or a wave spawned by those nodes would be
    // destroyed with them.
    entities->DestroyEnemies();
    QuestManager::Instance()->RestartCurrentNodesCoroutines();
    entities->playerCharacter->Revive(marker);
    co_await AnimateFade(false);
    blackScreen->Owner().SetActive(false);
    entities->SetCombatAIStandby(false);
}

// Enemies and quest nodes stay as they are here, unlike in the restart of a fight.
Routine SceneManager::ReviveRoutine() {
    co_await AnimateFade(true);
    EntityManager::Instance()->playerCharacter->Revive(nullptr);
    co_await AnimateFade(false);
    blackScreen->Owner().SetActive(false);
}

}
