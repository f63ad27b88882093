/*
 * Turns a travel request into a fade to black, a stop in the loading scene, an asynchronous load
 * and a fade back. The GoTo calls come down to a scene name or a build index and hand over to
 * LoadSequence. Where the player should appear waits in targetRegion, targetSpawnPointName,
 * targetPosition and goToPosition until the world setup reads them, so these have to be set before
 * the load starts. Once a scene has loaded, its folder decides whether it is set up as a world or
 * just silences the region music.
 */
#include "foundation/scenes/SceneManager.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/animation/Tween2D.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/Lookups.h"
#include "foundation/scenes/LoadingBar.h"
#include "ui/UIManager.h"

#include <ranges>

namespace Brindlecove {

using namespace Engine;

void SceneManager::Describe(Fields& fields) {
    fields("loadingScenePath", loadingScenePath, "scene");
    fields("fadeOutSoundEffect", fadeOutSoundEffect, "sound");
    fields("fadeInSoundEffect", fadeInSoundEffect, "sound");
    fields("blackScreen", blackScreen);
    fields("simulateWorldScene", simulateWorldScene);
    fields("defaultCombatMusic", defaultCombatMusic, "sound");
    fields("transitionTriggerTemplate", transitionTriggerTemplate);
    fields("combatCameraColliderTemplate", combatCameraColliderTemplate);
    fields("nametagCanvasTemplate", nametagCanvasTemplate);
    fields("playerLightTemplate", playerLightTemplate);
    fields("objectiveTriggerLightTemplate", objectiveTriggerLightTemplate);
}

Routine SceneManager::Initialize() {
    _fantasyStep = "Loading worlds";
    permanentStates = DataManager::Instance()->playerData.worldPermanentStates;
    Scenes::SceneLoaded().Add(this, &SceneManager::OnSceneLoaded);
    onWorldStatesChanged.Add(this, &SceneManager::UpdateTriggers);
    co_await BecomeReady();
}

// The black screen has to be authored with a Tween2D on it, because the fades and
// SetTransitionConfig use _fadeTween without looking for it again.
void SceneManager::OnBegin() {
    _fadeTween = blackScreen->GetComponent<Tween2D>();
    blackScreen->Owner().SetActive(false);
}

// The scene event is not this object's own, so the handler has to come off here. The handler on
// onWorldStatesChanged sits on a member and ends with the manager.
void SceneManager::OnDeactivated() {
    Scenes::SceneLoaded().Remove(this, &SceneManager::OnSceneLoaded);
}

void SceneManager::GoToScene(std::string nameOrPath) {
    _nextScene = std::move(nameOrPath);
    _nextSceneBuildIndex = -1;
    StartLoadSequence();
}

void SceneManager::GoToScene(int buildIndex) {
    // LoadSequence goes by the index only while the name is empty, so a name left from the last
    // trip would win over this request.
    _nextScene.clear();
    _nextSceneBuildIndex = buildIndex;
    StartLoadSequence();
}

void SceneManager::GoToRegion(Ref<RegionDef> region, std::string spawnPointName) {
    // A region outside the current level brings its own level with it, which keeps regionProcessor
    // searching the right set of regions.
    if (!currentLevel || !Contains(currentLevel->regions, region))
        EnterLevel(region->level);
    targetSpawnPointName = spawnPointName.empty() ? std::string(defaultMarker) : std::move(spawnPointName);
    targetRegion = region;
    goToPosition = false;
    GoToScene(region->scene.SceneName());
}

// Leaves targetRegion alone. When that is null, as world setup leaves it, the region and its level
// are found by the path of the loaded scene instead.
void SceneManager::GoToRegion(Ref<RegionDef> region, Vec2 position) {
    targetPosition = position;
    goToPosition = true;
    GoToScene(region->scene.SceneName());
}

void SceneManager::GoToLevel(std::string_view levelName) {
    if (const Ref<LevelDef> level = FindByName(DataManager::Instance()->levelDefs, levelName))
        GoToLevel(level, nullptr);
}

void SceneManager::GoToLevel(Ref<LevelDef> level, Ref<RegionDef> overrideRegion) {
    EnterLevel(level);
    // Without an override the level's first region is the way in, so such a level needs at least
    // one. An override from another level makes GoToRegion switch to that level.
    GoToRegion(overrideRegion ? overrideRegion : level->regions.at(0), std::string(defaultMarker));
}

void SceneManager::EnterLevel(const Ref<LevelDef>& level) {
    currentLevel = level;
    regionProcessor.regions = level->regions;
}

// Needs an earlier departure from a world scene with a player in it, since that is when
// PrepareToLeaveScene fills in the place.
void SceneManager::ReturnToLastWorldRegion() {
    GoToRegion(lastRegion, lastPosition);
}

// The settings stay for later trips and revivals too, until the next call. No colour means black,
// and the duration counts for each fade, out and in alike.
void SceneManager::SetTransitionConfig(std::optional<Color> color, float duration, std::string fadeOutSound,
                                       std::string fadeInSound) {
    blackScreen->SetColor(color.value_or(Color::Black()));
    _fadeTween->TweenDuration = duration;
    fadeOutSoundEffect = std::move(fadeOutSound);
    fadeInSoundEffect = std::move(fadeInSound);
}

SceneType SceneManager::GetCurrentSceneType() const {
    const std::string path = Scenes::ActivePath();
    const std::vector<std::string_view> segments = Split(path, '/');
    // The innermost folder decides: `Scenes/Worlds/Minigames/Race` is a minigame, since Minigames
    // is met first from the end. Whole segments have to match, so `Scenes/WorldsOld/Race` is
    // Other.
    for (const std::string_view segment : std::views::reverse(segments)) {
        if (segment == "Worlds")
            return SceneType::World;
        if (segment == "Minigames")
            return SceneType::Minigame;
    }
    return SceneType::Other;
}

void SceneManager::TestNavigation() {
    if (!currentLevel)
        return Log::Info("Not in a level");
    // Set anew, because GetRealisticPositionMarkerTowardsRegion may have left the regions of
    // another level here.
    regionProcessor.regions = currentLevel->regions;
    regionProcessor.NavigationTest();
}

void SceneManager::StartLoadSequence() {
    // All three drive the one black screen, so the newest takes over. A quest may travel on during the fade in.
    loadSequence.Stop();
    revival.Stop();
    loadSequence = StartRoutine(LoadSequence());
}

Routine SceneManager::LoadSequence() {
    // Has to run while the old scene is still active, since it reads that scene's type and the
    // player's position.
    PrepareToLeaveScene();
    co_await AnimateFade(true);

    // Otherwise GetLoadingProgress would report the finished load of the last trip until the new
    // one starts.
    loadingOperation = nullptr;
    Scenes::Load(loadingScenePath);
    co_await NextFrame();
    const Ref<LoadingBar> loadingBar = FindComponent<LoadingBar>();
    if (loadingBar)
        co_await loadingBar->AnimateBarIn();

    // The screen is opaque after the fade out and would hide the loading bar. AnimateFade shows it
    // again once the new scene is there.
    blackScreen->Owner().SetActive(false);
    loadingOperation = _nextScene.empty() ? Scenes::LoadAsync(_nextSceneBuildIndex) : Scenes::LoadAsync(_nextScene);
    while (!loadingOperation->isDone)
        co_await NextFrame();
    if (loadingBar)
        co_await loadingBar->AnimateBarOut();

    co_await AnimateFade(false);
    blackScreen->Owner().SetActive(false);
}

void SceneManager::PrepareToLeaveScene() {
    if (const Ref<Character> player = EntityManager::Instance()->playerCharacter) {
        // Other scenes leave the last place untouched, so a trip from a world to a minigame can
        // still return to the spot in the world.
        if (GetCurrentSceneType() == SceneType::World) {
            lastRegion = currentRegion;
            lastPosition = player->Owner().Position2D();
        }
        player->onCharacterDead.Remove(this, &SceneManager::RestartExploration);
    }
    if (const Ref<CharacterInputManager> input = CharacterInputManager::Instance()) {
        // Both requests are held in this object's name through the fade and the load, until
        // OnWorldSceneLoaded withdraws them.
        input->AddInputLockRequest(this);
        input->AddInputHideRequest(this);
    }
    UIManager::Instance()->OnBeforeSceneUnload();
    EntityManager::Instance()->OnBeforeSceneUnload();
}

// Waits for the length of the tween and leaves the screen active, so whoever fades in has to
// switch it off afterwards.
Routine SceneManager::AnimateFade(bool isLeavingScene) {
    blackScreen->Owner().SetActive(true);
    // The tween runs from opaque to clear.
    if (isLeavingScene)
        _fadeTween->StartTween(Tween2D::TweenDirection::Reversed, Tween2D::TweenFrom::LastRecorded, 1);
    else
        _fadeTween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::LastRecorded, 0);
    AudioManager::Instance()->Play(isLeavingScene ? fadeOutSoundEffect : fadeInSoundEffect);
    co_await Seconds(_fadeTween->TweenDuration);
}

void SceneManager::OnSceneLoaded() {
    if (GetCurrentSceneType() == SceneType::World || simulateWorldScene)
        OnWorldSceneLoaded();
    else
        OnNonWorldSceneLoaded();
}

void SceneManager::OnNonWorldSceneLoaded() {
    if (!lastDefaultMusic.empty())
        AudioManager::Instance()->Stop(lastDefaultMusic);
    // With the name forgotten, GreetRegion sees a difference and starts the music again, even on a
    // return to the same region.
    lastDefaultMusic.clear();
}

}
