/*
 * Lets scene objects send the player to a chosen region or back to the last world region. Both
 * actions are registered as named operations, play the same sound and leave the travelling to
 * `SceneManager`.
 */
#include "foundation/scenes/SceneActions.h"

#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view confirmSound = "sfx-ui-buttonconf";

}

void GoToSceneAction::Describe(Fields& fields) {
    fields("target", target);
    fields.Operation("Action", this, &GoToSceneAction::Action);
}

// Needs both managers to exist; the player arrives at the default marker of `target`.
void GoToSceneAction::Action() {
    AudioManager::Instance()->Play(confirmSound);
    SceneManager::Instance()->GoToRegion(target, std::string(SceneManager::defaultMarker));
}

void ReturnToLastSceneAction::Describe(Fields& fields) {
    fields.Operation("Return", this, &ReturnToLastSceneAction::Return);
}

void ReturnToLastSceneAction::Return() {
    // Without a scene manager nothing happens, and the sound is not played either.
    if (const Ref<SceneManager> scenes = SceneManager::Instance()) {
        AudioManager::Instance()->Play(confirmSound);
        scenes->ReturnToLastWorldRegion();
    }
}

}
