/*
 * Sets up a world scene once it has loaded, and keeps its exits, nametags and player light in step
 * from then on. The order in OnWorldSceneLoaded matters: region, markers, exits and grid come
 * first, then the player who is placed by them, then the light, camera and input that need the
 * player. The travel targets are read on the way and reset near the end, so that they cannot leak
 * into the next trip. Exits carry two locks, isLocked for world states and isTemporarilyLocked for
 * a player who arrives standing in one.
 */
#include "foundation/scenes/SceneManager.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/PartyController.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/AStarPathfinding.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "quests/QuestManager.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove {

using namespace Engine;

void SceneManager::OnWorldSceneLoaded() {
    EntityManager& entities = *EntityManager::Instance();
    currentRegion = targetRegion;
    // No target is set when the scene was reached by position or opened by other means, so its
    // path has to tell the region. If that fails too, the scene runs without greeting and exits.
    if (!currentRegion)
        GetTestRegionDef();
    if (currentRegion)
        GreetRegion();

    entities.CleanUpBreakablePropRespawns();
    // Has to come before the exits and the player, which are both placed by marker label.
    positionMarkersInScene = FindComponents<PositionMarker>();
    SpawnTransitionTriggers();
    nametagCanvas = Instantiate(nametagCanvasTemplate);
    // A new canvas knows nothing of the wish held in _shouldShowNametags.
    ApplyNametagVisibility();
    worldGrid = FindComponent<AStarGrid>();
    pathfinder = FindComponent<AStarPathfinding>();

    entities.partyController->ResetLists();
    entities.InitializeLists();
    // A position outside the grid is dropped here, so that both GetPlayerPosition and
    // TemporarilyLockStartingTransitions go by the marker instead.
    goToPosition = goToPosition && worldGrid->IsPointInsideGrid(targetPosition);
    entities.CreatePlayer(GetPlayerPosition());
    const Ref<Character> player = entities.playerCharacter;
    // The setting outlives the scene, but the light belongs to a player. Handing the setting to
    // its own setter makes a light for the new one.
    SetPlayerLightEnabled(isPlayerLightEnabled);
    if (HasLightInScene())
        Instantiate(objectiveTriggerLightTemplate);
    // PrepareToLeaveScene takes this handler off again.
    player->onCharacterDead.Add(this, &SceneManager::RestartExploration);
    TemporarilyLockStartingTransitions();
    entities.SpawnRegionCharacters();

    // Not earlier, because placing the player and locking the arrival exit both read these values.
    targetSpawnPointName = defaultMarker;
    goToPosition = false;
    targetRegion = nullptr;
    // SetupCombatCamera makes no new edge while one is stored here.
    combatCameraCollider = nullptr;
    SetUpCamera(player->Owner());
    // A fight still marked as running from the last scene is closed here, after SetUpCamera, since
    // LeaveCombat turns the camera to the player.
    if (isInCombat)
        LeaveCombat();

    CharacterInputManager& input = *CharacterInputManager::Instance();
    input.BindToCharacter(player);
    input.BindCamera();
    // Withdrawn after the binding, so that the first input already goes to the new player and
    // camera.
    input.RemoveInputLockRequest(this);
    input.RemoveInputHideRequest(this);
    UIManager::Instance()->onScreenControlsSystem->BindHotbarToControls();
    StartRoutine(QuestManager::Instance()->InitializeActiveQuestNodes());
    UIManager::Instance()->UpdateQuestPointers(true);
}

void SceneManager::GetTestRegionDef() {
    const std::string path = Scenes::ActivePath();
    Log::Info("SceneManager: currentRegion not set, looking for a definition using {}.", path);
    for (const Ref<LevelDef>& level : DataManager::Instance()->levelDefs) {
        for (const Ref<RegionDef>& region : level->regions) {
            // Authored names may leave out the top folder: `Worlds/Cellar` also matches the active
            // path `Scenes/Worlds/Cellar`.
            if (region && (region->scene.SceneName() == path || "Scenes/" + region->scene.SceneName() == path)) {
                Log::Info("SceneManager: Found region {}.", region->displayName);
                // GoToRegion compares against the level, so it has to be known along with the
                // region.
                currentLevel = level;
                currentRegion = region;
                return;
            }
        }
    }
    Log::Info("SceneManager: Could not find a suitable region definition.");
}

void SceneManager::GreetRegion() {
    AudioManager& audio = *AudioManager::Instance();
    // Neighbouring regions with the same music let it play on without a break.
    if (currentRegion->defaultMusic != lastDefaultMusic) {
        Log::Info("MUSIC {}) ({}", currentRegion->defaultMusic, lastDefaultMusic);
        // Quest music has precedence. While it plays, the region's tune is neither started nor
        // noted as playing.
        if (!audio.IsPlaying(questMusicTag)) {
            // The empty tag is that of every untagged sound, the fade's among them.
            if (!lastDefaultMusic.empty())
                audio.Stop(lastDefaultMusic);
            lastDefaultMusic = currentRegion->defaultMusic;
            audio.PlayLooping(lastDefaultMusic, lastDefaultMusic, regionMusicVolume);
        }
    }
    InputService()->SetCurrentActionMap(InputService()->Controls().PlayerCharacter());
    if (currentRegion->showLevelNotification)
        UIManager::Instance()->notifications->RegionName(currentRegion);
}

void SceneManager::SpawnTransitionTriggers() {
    // Comes before the early return, so that a region without exits does not keep those of the
    // last scene.
    transitionTriggers.clear();
    if (!currentRegion || currentRegion->transitions.empty())
        return;
    const Ref<SceneObject> holder = CreateObject("Transition Trigger Areas");
    for (const RegionTransitionDef& transition : currentRegion->transitions) {
        const Ref<PositionMarker> marker = GetPositionMarkerByLabel(transition.transitionPointName);
        if (!marker) {
            Log::Info("SceneManager: could not find position marker {}, did not spawn transition trigger area.",
                      transition.transitionPointName);
            // One missing marker costs just its own exit.
            continue;
        }
        const Ref<SceneObject> exit = Instantiate(transitionTriggerTemplate, marker->Owner().Position(), holder);
        transitionTriggers.emplace_back(exit->GetComponent<TransitionTriggerArea>())->transitionDef = transition;
    }
    // Every exit needs its definition by now, since the locks are worked out from it.
    UpdateTriggers();
}

void SceneManager::UpdateTriggers() {
    // The loop below uses each reference without a test, so empty ones have to go first.
    RemoveNone(transitionTriggers);
    for (const Ref<TransitionTriggerArea>& exit : transitionTriggers) {
        const RegionTransitionDef& transition = exit->transitionDef;
        // An exit that requires `bridge-open` and is blocked by `flood` opens while the first
        // state is set and the second is not. An empty name asks for nothing.
        exit->isLocked = (!transition.worldStateRequired.empty() && !HasState(transition.worldStateRequired)) ||
                         (!transition.blockedByWorldState.empty() && HasState(transition.blockedByWorldState));
    }
}

void SceneManager::TemporarilyLockStartingTransitions() {
    // A player placed by position, as a resumed game places them, may stand in an exit too: only walking in counts.
    const Ref<PositionMarker> spawn = goToPosition ? nullptr : GetPositionMarkerByLabel(targetSpawnPointName);
    const Character& player = *EntityManager::Instance()->playerCharacter;
    for (const Ref<TransitionTriggerArea>& exit : transitionTriggers) {
        // Compares the markers and not the names, so two labels of one marker count as the same
        // place. The test of spawn keeps two missing markers from passing as a match.
        const bool isArrival = spawn && GetPositionMarkerByLabel(exit->transitionDef.transitionPointName) == spawn;
        if (isArrival || exit->Holds(player))
            exit->isTemporarilyLocked = true;
    }
}

Vec3 SceneManager::GetPlayerPosition() const {
    if (goToPosition)
        return {targetPosition, 0};
    Ref<PositionMarker> marker = GetPositionMarkerByLabel(targetSpawnPointName);
    if (!marker) {
        Log::Info("SceneManager: position marker {} not found, looking for default marker.", targetSpawnPointName);
        marker = GetPositionMarkerByLabel(defaultMarker);
    }
    if (!marker) {
        Log::Info("SceneManager: default position marker not found, using first available marker.");
        // The last resort, so a world scene needs at least one marker unless the player is placed
        // by position.
        marker = positionMarkersInScene.at(0);
    }
    return marker->Owner().Position();
}

void SceneManager::SetUpCamera(SceneObject& player) {
    constexpr float initialSize = 5.5f;
    const Ref<Camera> camera = Camera::Main();
    camera->orthographicSize = initialSize;
    cameraController = camera->Owner().AddComponent<CameraController2D>();
    cameraController->InstantScaleTo(explorationScale);
    // The bounds follow the grid: a size of 40 by 30 gives an origin of (20, 15), a width of 40
    // and a height of 30.
    cameraController->BoundsOrigin = worldGrid->gridWorldSize / 2.f;
    cameraController->BoundsWidth = worldGrid->gridWorldSize.x;
    cameraController->BoundsHeight = worldGrid->gridWorldSize.y;
    // Jumps to the player, so the scene does not open with the camera gliding in from elsewhere.
    cameraController->InstantScrollTo(player);
    cameraController->CameraScrollTo = CameraController2D::ScrollTo::FollowTarget;
}

void SceneManager::SetShouldShowNametags(bool show) {
    if (std::exchange(_shouldShowNametags, show) != show)
        ApplyNametagVisibility();
}

void SceneManager::ApplyNametagVisibility() {
    // There may be no canvas yet. The wish is kept and applied when the next world scene makes
    // one.
    if (const Ref<CanvasGroup> group = nametagCanvas ? nametagCanvas->GetComponent<CanvasGroup>() : nullptr)
        ExtensionMethods::SetVisible(*group, _shouldShowNametags);
}

void SceneManager::SetPlayerLightEnabled(bool enabled) {
    isPlayerLightEnabled = enabled;
    // Enabling twice must not leave a second light that nothing can switch off.
    Destroy(playerLight);
    const Ref<Character> player = EntityManager::Instance()->playerCharacter;
    // In a scene without a Light2D, or before there is a player, just the setting is stored, and
    // the next world setup tries again.
    if (enabled && player && HasLightInScene()) {
        playerLight = Instantiate(playerLightTemplate, player->Owner());
        // Relative to the player, so the light stays one unit above them as they move.
        playerLight->SetLocalPosition({0, 1, 0});
    }
}

bool SceneManager::HasLightInScene() const {
    return static_cast<bool>(FindComponent<Light2D>());
}

void SceneManager::StampObstacleInGrid(const PathfindingObstacle& obstacle, bool isSolid) {
    // Needs the grid of a world scene, which OnWorldSceneLoaded looks up.
    worldGrid->StampObstacleInGrid(obstacle, isSolid);
}

Ref<Services::PlayerControlsInputService> SceneManager::InputService() const {
    return CharacterInputManager::FindInputService();
}

}
