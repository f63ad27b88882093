#pragma once

#include "engine/content/Scenes.h"
#include "engine/core/Color.h"
#include "foundation/managers/Manager.h"
#include "foundation/scenes/RegionProcessor.h"

#include <optional>

namespace Brindlecove::Engine {
class Image;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

class AStarGrid;
class AStarPathfinding;
class CameraController2D;
class Character;
class CharacterDef;
class LevelDef;
class PathfindingObstacle;
class PositionMarker;
class TransitionTriggerArea;
class Tween2D;

enum class SceneType { Other, World, Minigame };

/// A rectangle of the world by its edges.
struct WorldRect {
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    float AspectRatio() const { return Width() / Height(); }
    Engine::Vec2 Center() const { return {left + Width() / 2, bottom + Height() / 2}; }

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Moves the game from scene to scene through a fade and the loading scene, sets each world scene up, and then serves
/// it: markers, exits, world states, fights and camera moves. It has a source file for each of these jobs.
class SceneManager : public Manager<SceneManager> {
public:
    static constexpr std::string_view defaultMarker = "default";
    static constexpr std::string_view questMusicTag = "quest-music";
    static constexpr std::string_view combatMusicTag = "combat-music";

    void Describe(Engine::Fields& fields) override;

    // Travel

    void GoToScene(std::string nameOrPath);
    void GoToScene(int buildIndex);
    void GoToRegion(Engine::Ref<RegionDef> region, std::string spawnPointName);
    void GoToRegion(Engine::Ref<RegionDef> region, Engine::Vec2 position);
    /// By the level's asset name.
    void GoToLevel(std::string_view levelName);
    void GoToLevel(Engine::Ref<LevelDef> level, Engine::Ref<RegionDef> overrideRegion);
    void ReturnToLastWorldRegion();
    void SetTransitionConfig(std::optional<Engine::Color> color, float duration, std::string fadeOutSound,
                             std::string fadeInSound);
    /// From the request until the new scene has faded in.
    bool IsLoading() const { return loadSequence.IsRunning(); }
    /// While the black screen fades on game time: from the request of a scene change until the new scene has faded
    /// in, and through the revival after a defeat or a lost fight.
    bool IsFading() const { return loadSequence.IsRunning() || revival.IsRunning(); }
    float GetLoadingProgress() const { return loadingOperation ? loadingOperation->progress : 0; }
    SceneType GetCurrentSceneType() const;
    std::string GetCurrentSceneName() const { return Engine::Scenes::ActiveName(); }
    std::string StartingScene() const { return Engine::Scenes::PathAt(1); }
    /// Whether the active scene is a world scene that has been set up, with its player, markers and camera.
    bool IsWorldReady() const { return static_cast<bool>(cameraController); }
    void TestNavigation();

    // Markers. Labels match exactly, and the first marker wins.

    Engine::Ref<PositionMarker> GetPositionMarkerByLabel(std::string_view label) const;
    /// The origin when there is no such marker.
    Engine::Vec3 GetMarkerPositionByLabel(std::string_view label) const;
    Engine::Vec2 GetMarkerPositionByName(std::string_view name) const { return GetMarkerPositionByLabel(name); }
    bool TryGetPositionByLabel(std::string_view label, Engine::Vec2& position) const;
    /// Among all markers when the label is empty; none when no marker has it.
    Engine::Ref<PositionMarker> GetRandomPositionMarker(std::string_view label) const;
    Engine::Ref<PositionMarker> GetPositionMarkerClosestToPosition(Engine::Vec2 position) const;
    /// The marker of this region's exit towards the next region on the way.
    Engine::Ref<PositionMarker> GetRealisticPositionMarkerTowardsRegion(const Engine::Ref<RegionDef>& from,
                                                                        const Engine::Ref<RegionDef>& to);
    /// Where a quest's target is: at the marker, or else where the character stands.
    bool TryGetPositionInScene(Engine::Vec2& result, std::string_view label,
                               const Engine::Ref<CharacterDef>& character) const;
    Engine::Vec3 GetTransitionTriggerPositionByTargetRegion(const Engine::Ref<RegionDef>& region) const;

    // World states: named flags that open exits and switch props. Temporary ones are not saved.

    bool HasState(std::string_view state) const;
    void AddTemporaryState(const std::string& state);
    void RemoveTemporaryState(const std::string& state);
    void AddPermanentState(const std::string& state);
    void RemovePermanentState(const std::string& state);

    // The running world scene

    bool ShouldShowNametags() const { return _shouldShowNametags; }
    void SetShouldShowNametags(bool show);
    void SetPlayerLightEnabled(bool enabled);
    bool HasLightInScene() const;
    void StampObstacleInGrid(const PathfindingObstacle& obstacle, bool isSolid);
    Engine::Ref<Services::PlayerControlsInputService> InputService() const;

    // Fights

    void EnterCombat(std::string cameraMarker, bool noPathfindingObstacle);
    void EnterCombat(const Engine::Ref<CharacterDef>& enemy, int count, std::string_view spawnMarker,
                     std::string cameraMarker, bool startOnStandby, float spawnRadius, bool noPathfindingObstacle);
    void SetupCombatCamera(bool noPathfindingObstacle);
    /// Each enemy stands within `spawnRadius` of the one before.
    void SpawnEnemies(const Engine::Ref<CharacterDef>& enemy, int count, std::string_view spawnMarker,
                      float spawnRadius, bool startOnStandby);
    /// Does nothing while enemies are left.
    void LeaveCombat();
    void RestartCombat(std::string_view spawnMarker);
    /// Revives a player who has fallen outside a fight.
    void RestartExploration();

    // Camera

    void SetCameraFocus(const Engine::Ref<Engine::SceneObject>& target, float smoothness);
    void SetCameraFocus(Engine::Vec2 point, float smoothness);
    void SetCameraTargetScale(float scale, float smoothness);
    void SetCameraOffset(Engine::Vec2 offset);
    void SetCameraFocusToPlayer();
    void ResetDefaultCamera();
    /// `coveredBelow` is the share of the view's height that a panel covers at its bottom: the points are lifted above
    /// it, as far as the padding above them allows.
    void AutoFocusAroundPlayer(float coveredBelow = 0);
    void AutoFocus(const std::vector<Engine::Vec3>& points, Engine::Vec2 padding, float coveredBelow = 0);

    // Authored.
    std::string loadingScenePath = "Scenes/Loading";
    std::string fadeOutSoundEffect;
    std::string fadeInSoundEffect;
    Engine::Ref<Engine::Image> blackScreen;
    /// Sets every scene up as a world scene.
    bool simulateWorldScene = false;
    std::string defaultCombatMusic = "combat";
    Engine::Ref<Engine::Template> transitionTriggerTemplate;
    Engine::Ref<Engine::Template> combatCameraColliderTemplate;
    Engine::Ref<Engine::Template> nametagCanvasTemplate;
    Engine::Ref<Engine::Template> playerLightTemplate;
    Engine::Ref<Engine::Template> objectiveTriggerLightTemplate;

    // Where the game is, was and is going.
    Engine::Ref<LevelDef> currentLevel;
    Engine::Ref<LevelDef> targetLevel;
    Engine::Ref<RegionDef> lastRegion;
    Engine::Ref<RegionDef> currentRegion;
    Engine::Ref<RegionDef> targetRegion;
    Engine::Vec2 targetPosition{0};
    std::string targetSpawnPointName{defaultMarker};
    bool goToPosition = false;
    Engine::Vec2 lastPosition{0};
    RegionProcessor regionProcessor;

    // Replaced by each world scene.
    std::vector<Engine::Ref<PositionMarker>> positionMarkersInScene;
    std::vector<Engine::Ref<TransitionTriggerArea>> transitionTriggers;
    Engine::Ref<AStarGrid> worldGrid;
    Engine::Ref<AStarPathfinding> pathfinder;
    Engine::Ref<CameraController2D> cameraController;
    Engine::Ref<Engine::SceneObject> nametagCanvas;
    Engine::Ref<Engine::SceneObject> playerLight;
    Engine::Ref<Engine::SceneObject> combatCameraCollider;

    bool isInCombat = false;
    std::string cameraPositionMarker;
    bool isPlayerLightEnabled = false;
    /// The region music that is playing, which is also its tag.
    std::string lastDefaultMusic;
    /// Set and cleared by the quest nodes that play music.
    std::string lastQuestMusic;
    std::vector<std::string> permanentStates;
    std::vector<std::string> temporaryStates;
    Engine::Event<> onWorldStatesChanged;

protected:
    Engine::Routine Initialize() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    static constexpr float explorationScale = 5;
    static constexpr float regionMusicVolume = 0.2f;

    void EnterLevel(const Engine::Ref<LevelDef>& level);
    void StartLoadSequence();
    Engine::Routine LoadSequence();
    void PrepareToLeaveScene();
    Engine::Routine AnimateFade(bool isLeavingScene);
    void OnSceneLoaded();
    void OnNonWorldSceneLoaded();

    void OnWorldSceneLoaded();
    void GetTestRegionDef();
    void GreetRegion();
    void SpawnTransitionTriggers();
    void UpdateTriggers();
    void TemporarilyLockStartingTransitions();
    Engine::Vec3 GetPlayerPosition() const;
    void SetUpCamera(Engine::SceneObject& player);
    void ApplyNametagVisibility();

    void ResumeMusicAfterCombat();
    Engine::Routine RestartCombatRoutine(Engine::Ref<PositionMarker> marker);
    Engine::Routine ReviveRoutine();

    std::string _nextScene;
    int _nextSceneBuildIndex = 0;
    std::shared_ptr<const Engine::SceneLoad> loadingOperation;
    Engine::RoutineHandle loadSequence;
    /// The restart of a fight, or the revival outside one.
    Engine::RoutineHandle revival;
    Engine::Ref<Tween2D> _fadeTween;
    bool _shouldShowNametags = true;
};

}
