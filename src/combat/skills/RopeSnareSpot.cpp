/*
 * Offers the player a rope swing while they stand in the spot's area. Entering sets the context
 * tag that lets `RopeSnareSkill` choose the swing, hands this spot to the skill and makes it the
 * context skill; leaving takes the tag and the context skill away again. Outside combat the hook's
 * light and the camera also point the swing out. The hook's light pulses by an endless tween that
 * is set up once.
 */
#include "combat/skills/RopeSnareSpot.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "combat/skills/RopeSnareSkill.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float brightestPulse = 2;
constexpr float dimmestPulse = 0.1f;
constexpr float pulseSeconds = 0.5f;
constexpr Vec2 focusMargin{5, 5};

/// The player, if this is the player's own collider.
Ref<Character> PlayerOf(const Collider2D& collider) {
    const Ref<Character> character = collider.GetComponent<Character>();
    // The null check comes first, so that an object without a `Character` does not pass as the
    // player while there is no player character.
    return character && character == EntityManager::Instance()->playerCharacter ? character : nullptr;
}

}

void HookRopeSnare::LightHookOn() {
    hookLight->Owner().SetActive(true);
}

void HookRopeSnare::LightHookOff() {
    hookLight->Owner().SetActive(false);
}

void HookRopeSnare::OnBegin() {
    // The light's object is what gets switched off, so the search must also find it inactive. Both
    // light methods rely on this reference.
    hookLight = GetComponentInChildren<Light2D>(Inactive::Include);
    LightHookOff();

    Light2D& light = *hookLight;
    const auto setIntensity = [&light](float value) { light.intensity = value; };
    // With the yoyo loop the light fades from 2 to 0.1 in half a second and brightens again in the
    // next, a full pulse each second.
    Tweens::FromTo(light, setIntensity, brightestPulse, dimmestPulse, pulseSeconds)
        .SetLoops(Tween::endless, LoopType::Yoyo)
        .SetId("hookLightOn");
}

void RopeSnareSpot::Describe(Fields& fields) {
    fields("attachHookPosition", attachHookPosition)
        .Means("the hook that the rope swings from, on an object with a `HookRopeSnare`");
    fields("swingEndPosition", swingEndPosition)
        .Means("where the swing lands; the way back needs a spot of its own there");
}

// Entering the area uses the hook and its `HookRopeSnare` without a check, and the swing does the
// same with the landing, so missing ones have to be caught here.
void RopeSnareSpot::Validate(Validator& validator) const {
    validator.Require(attachHookPosition && attachHookPosition->GetComponent<HookRopeSnare>(),
                      "attachHookPosition must carry a HookRopeSnare");
    validator.Require(static_cast<bool>(swingEndPosition), "swingEndPosition is not set");
}

void RopeSnareSpot::OnAreaEntered(Collider2D& other) {
    const Ref<Character> player = PlayerOf(other);
    if (!player)
        return;

    player->AddContextTag(ContextTags::ropeSnareSwingReady);
    OfferSwing();
    // The player may be given the rope while standing here.
    player->onSkillAdded.Add(this, &RopeSnareSpot::OfferSwing);
    // During combat the camera and the light are left alone, though the swing itself is still
    // offered.
    if (!SceneManager::Instance()->isInCombat) {
        attachHookPosition->GetComponent<HookRopeSnare>()->LightHookOn();
        FocusHook();
    }
}

void RopeSnareSpot::OnAreaExited(Collider2D& other) {
    const Ref<Character> player = PlayerOf(other);
    if (!player)
        return;

    if (!SceneManager::Instance()->isInCombat) {
        attachHookPosition->GetComponent<HookRopeSnare>()->LightHookOff();
        RemoveFocusHook();
    }
    // This undoes the subscription made on entry. Otherwise a skill gained elsewhere would call
    // `OfferSwing` and offer this spot's swing from afar.
    player->onSkillAdded.Remove(this, &RopeSnareSpot::OfferSwing);
    // The skill keeps its reference to this spot. It is the missing tag that makes `IsUseable`
    // rule out the swing.
    player->RemoveContextTag(ContextTags::ropeSnareSwingReady);
    CharacterInputManager::Instance()->SetContextSkill(nullptr);
}

void RopeSnareSpot::FocusHook() {
    // Both points are read once, on entry; the player's flat position gets a z of 0 to match the
    // hook's three coordinates.
    positions = {Vec3(EntityManager::Instance()->PlayerPosition(), 0), attachHookPosition->Position()};
    SceneManager::Instance()->AutoFocus(positions, focusMargin);
}

void RopeSnareSpot::RemoveFocusHook() {
    positions.clear();
    SceneManager::Instance()->ResetDefaultCamera();
}

// Without the rope skill nothing happens, and the subscription to `onSkillAdded` tries again
// later. Further calls for other new skills just store the same values again.
void RopeSnareSpot::OfferSwing() {
    if (const Ref<RopeSnareSkill> skill = EntityManager::Instance()->playerCharacter->GetComponent<RopeSnareSkill>()) {
        skill->ropeSnareSpot = this;
        CharacterInputManager::Instance()->SetContextSkill(skill);
    }
}

}
