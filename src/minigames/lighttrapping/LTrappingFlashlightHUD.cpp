/*
 * Shows the stock of lights as a bar and an icon, both driven by the manager's counts. OnBegin
 * works out the bar's stages, UseLight drops the bar to the stage for the lights burning and
 * starts its refill, and OnFrame switches the icon when the last light goes or one returns.
 */
#include "minigames/lighttrapping/LTrappingFlashlightHUD.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "minigames/lighttrapping/LTrappingAudio.h"
#include "minigames/lighttrapping/LTrappingManager.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingFlashlightHUD::Describe(Fields& fields) {
    fields("on", on);
    fields("flashLightON", flashLightON);
    fields("flashLightOFF", flashLightOFF);
    fields("flashlight", flashlight);
    fields("lightMask", lightMask);
    fields("lightBar", lightBar);
    fields("lightBarMaxSize", lightBarMaxSize);
}

void LTrappingFlashlightHUD::OnCreated() {
    lightMask->SetFillAmount(lightBarMaxSize);
    flashlight->SetSprite(flashLightON);
}

// Reads the manager's count as the full stock, so that must be set, and no light taken, before
// this runs.
void LTrappingFlashlightHUD::OnBegin() {
    const int lights = LTrappingManager::Instance()->amountSpotLightsCanBeUsed;
    onePieceValue = lightBarMaxSize / static_cast<float>(lights);
    barStages = {1};
    // With 3 lights and a full size of 1, the stages are 1, about 0.67, about 0.33 and 0, indexed
    // by the number of lights burning.
    for (int used = 1; used < lights; ++used)
        barStages.push_back(lightBarMaxSize - onePieceValue * static_cast<float>(used));
    barStages.push_back(0);
}

void LTrappingFlashlightHUD::OnFrame() {
    const bool hasLightLeft = LTrappingManager::Instance()->HasLightLeft();
    // Comparing with `on` starts the effect once per change; otherwise the beam would restart each
    // frame.
    if (on && !hasLightLeft)
        FlashlightEffectOFF();
    else if (!on && hasLightLeft)
        FlashlightEffectON();
}

void LTrappingFlashlightHUD::UseLight() {
    LTrappingAudio::Instance()->PlayUseLight();
    // Taken before the fill is set, so that ControlSizeBar can tell whether the bar moved. If it
    // did not, a refill under way is left alone.
    lastBarSize = lightBar->FillAmount();
    lightBar->SetFillAmount(barStages.at(LTrappingManager::Instance()->LightsBurning()));
    ControlSizeBar();
}

void LTrappingFlashlightHUD::ControlSizeBar() {
    if (lightBar->FillAmount() == lastBarSize)
        return;
    const LTrappingManager& manager = *LTrappingManager::Instance();
    // At 1.5 seconds a light, two burning lights give a refill of 3 seconds.
    const float duration = manager.config->timeRestoreLight * static_cast<float>(manager.LightsBurning());
    // Two refills at once would both write the bar's fill.
    refill.Kill();
    refill = Tweens::Fill(*lightBar, lightBarMaxSize, duration).SetId("restoreBar");
}

void LTrappingFlashlightHUD::FlashlightEffectON() {
    constexpr float duration = 0.25f;
    Switch(true, duration);
}

void LTrappingFlashlightHUD::FlashlightEffectOFF() {
    constexpr float duration = 0.1f;
    Switch(false, duration);
}

void LTrappingFlashlightHUD::Switch(bool isOn, float duration) {
    on = isOn;
    flashlight->SetSprite(on ? flashLightON : flashLightOFF);
    // Switching on takes longer, and would outlast a quick switching off.
    beam.Kill();
    // The fill starts from the opposite end, so the beam sweeps in full even if the last one was
    // cut short.
    lightMask->SetFillAmount(on ? 0 : 1);
    beam = Tweens::Fill(*lightMask, on ? 1 : 0, duration);
}

}
