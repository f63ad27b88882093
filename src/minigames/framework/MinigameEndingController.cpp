/*
 * Takes the player out of a minigame by two paths that join in one delayed routine. Endgame
 * switches the input, releases the hints, starts the banner and the mask and marks the minigame
 * completed, while ForceExitMinigame goes straight to the routine. Both test returnRoutine, which
 * is never cleared, so one controller starts at most one return.
 */
#include "minigames/framework/MinigameEndingController.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/SceneManager.h"
#include "minigames/framework/MinigameDirector.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/MinigameHelpManager.h"

namespace Brindlecove {

using namespace Engine;

void MinigameEndingController::Describe(Fields& fields) {
    fields("mask", mask);
    fields("finalResult", finalResult);
    fields("finalParticle", finalParticle);
    fields("goodFinalResult", goodFinalResult);
    fields("greatFinalResult", greatFinalResult);
    fields.Operation("ForceExitMinigame", this, &MinigameEndingController::ForceExitMinigame);
}

void MinigameEndingController::OnCreated() {
    mask->Owner().SetActive(false);
}

void MinigameEndingController::Endgame(std::string_view result) {
    constexpr float celebration = 2;
    const auto input = MinigameDirectorBase::InputService();
    // From here on the minigame's own action map is no longer the current one, so its controls are
    // off during the celebration.
    input->SetCurrentActionMap(input->Controls().PlayerCharacter());
    gameEnding = true;
    if (const Ref<MinigameHelpManager> help = MinigameHelpManager::Instance())
        help->ReleaseAllActionsInList();
    // Anything but "great" gets the good banner, "okay" included.
    finalResult->SetSprite(result == "great" ? greatFinalResult : goodFinalResult);
    SwayBanner();
    GrowMask();
    // After a forced exit the banner still appears, but the minigame stays uncompleted and the
    // return that is already running goes on.
    if (returnRoutine)
        return;
    // Set before the return starts, so that the result is already there when the world region
    // loads.
    MinigameManager::Instance()->minigameCompleted = true;
    returnRoutine = StartRoutine(ReturnToWorld(celebration));
}

void MinigameEndingController::ForceExitMinigame() {
    constexpr float delay = 1;
    if (!returnRoutine)
        returnRoutine = StartRoutine(ReturnToWorld(delay));
}

void MinigameEndingController::PlayEndParticles() {
    for (const Ref<SceneObject>& effect : finalParticle)
        effect->GetComponent<ParticleSystem>()->Play();
}

// Swings the banner endlessly between its place and the mirrored place. From (300, 100) it reaches
// x = -300 in 1.5 seconds but y = -100 in 0.75, so it crosses twice vertically for each horizontal
// crossing. On an axis where it starts at 0 it does not move.
void MinigameEndingController::SwayBanner() {
    constexpr float tilt = 10;
    constexpr float swing = 1.5f;
    SceneObject& banner = finalResult->Owner();
    for (const Tween& sway : {Tweens::Rotate(banner, Vec3(Vec2(banner.EulerAngles()), tilt), swing),
                              Tweens::LocalMoveX(banner, -banner.LocalPosition().x, swing),
                              Tweens::LocalMoveY(banner, -banner.LocalPosition().y, swing / 2)})
        sway.SetEase(Ease::Linear).SetLoops(Tween::endless, LoopType::Yoyo);
}

void MinigameEndingController::GrowMask() {
    constexpr Vec2 fullSize{8000, 6000};
    constexpr float duration = 1;
    mask->Owner().SetActive(true);
    mask->GetRectTransform().SetSize({0, 0});
    // The callback uses this controller, hence the tie. Growth takes 1 of the 2 seconds that
    // Endgame allows, which leaves the particles about a second before the return.
    Tweens::Resize(mask->GetRectTransform(), fullSize, duration).TieTo(*this).OnComplete([this] {
        PlayEndParticles();
    });
}

Routine MinigameEndingController::ReturnToWorld(float delay) {
    co_await Seconds(delay);
    AudioManager::Instance()->Stop(MinigameDirectorBase::musicTag);
    SceneManager::Instance()->ReturnToLastWorldRegion();
}

}
