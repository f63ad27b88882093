/*
 * Sets up the state that the maze, the lights and the animals share, answers how many lights burn
 * and how many animals there are to save, and starts the ending.
 */
#include "minigames/lighttrapping/LTrappingManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Light2D.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/lighttrapping/LTrappingAudio.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGenerator.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGrid.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingManager::Describe(Fields& fields) {
    MinigameDirector::Describe(fields);
    fields("mazeGrid", mazeGrid);
    fields("mazeGenerator", mazeGenerator);
    fields("sceneLight", sceneLight);
    fields("minigameEnd", minigameEnd);
    fields("isDebug", isDebug);
}

void LTrappingManager::OnCreated() {
    MinigameDirector::OnCreated();
    // The config must be chosen before the next line reads it, and before the maze generator
    // copies its settings in OnBegin.
    ChooseConfig();
    amountSpotLightsCanBeUsed = config->totalLights;
    timelabBtn->SetActive(false);
}

void LTrappingManager::OnBegin() {
    TakeControls(MinigameControls::Cursor);
    if (const Ref<AudioClip> music = LTrappingAudio::Instance()->music)
        PlayMusic(music->Name(), LTrappingAudio::volume);
    sceneLight->color = isDebug ? Color::White() : Color::Black();
    ShowHubButtonInSandbox();
}

int LTrappingManager::LightsBurning() const {
    return Count(lightsInMiniGame);
}

// One animal is made for each entry, so a prefab listed twice counts twice.
int LTrappingManager::AnimalsToSave() const {
    return Count(config->animals);
}

// The guard rests on the ending controller's own flag; nothing is recorded here.
void LTrappingManager::EndGame() {
    // Animals that leave together each find that all are saved.
    if (!minigameEnd->gameEnding)
        minigameEnd->Endgame("great");
}

}
