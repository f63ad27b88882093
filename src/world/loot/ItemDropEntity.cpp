#include "world/loot/ItemDropEntity.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "world/loot/ItemDrop.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float flightSeconds = 1;
constexpr float lowestPeak = 3;
constexpr float highestPeak = 4;
constexpr float scatter = 2;
constexpr float leastClearance = 0.5f;
constexpr float mostClearance = 0.75f;
constexpr float pickUpVolume = 0.5f;

bool IsChest(const Ref<Collider2D>& collider) {
    return collider->Owner().Tag() == "Chest";
}

/// Where the drop would come down, drawn at random around the origin and kept off the walls in between.
Vec2 DrawLandingSpot(Vec2 origin) {
    const Vec2 offset{Random::Range(-scatter, scatter), Random::Range(-scatter, scatter)};
    Vec2 spot = origin + offset;
    for (const RayHit& hit : Physics::RaycastAll(origin, offset, glm::length(offset) + leastClearance)) {
        if (!IsChest(hit.collider)) {
            spot = hit.point + Normalized(origin - hit.point) * Random::Range(leastClearance, mostClearance);
            break;
        }
    }
    if (const Ref<Collider2D> chest = FirstWhere(Physics::OverlapPointAll(spot), IsChest))
        spot.y -= chest->Bounds().Height();
    return spot;
}

/// A spot that the on-screen buttons leave in sight: a drop under the bag or the pause button in a corner of the
/// region could be neither seen nor clicked on. Where walls keep every draw under them, it comes down on the way
/// towards the player instead, who stands in sight.
Vec2 ChooseLandingSpot(Vec2 origin, float radius) {
    constexpr int mostDraws = 16;
    constexpr int stepsTowardsPlayer = 16;
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    Vec2 spot = DrawLandingSpot(origin);
    if (!input)
        return spot;
    for (int draws = 1; draws < mostDraws && input->IsUnderControls(spot, radius); ++draws)
        spot = DrawLandingSpot(origin);
    const Ref<Character> player = input->playerCharacter;
    if (!player || !input->IsUnderControls(spot, radius))
        return spot;
    const Vec2 from = spot;
    const Vec2 to = player->Owner().Position2D();
    for (int step = 1; step <= stepsTowardsPlayer && input->IsUnderControls(spot, radius); ++step)
        spot = Lerp(from, to, static_cast<float>(step) / stepsTowardsPlayer);
    return spot;
}

}

void ItemDropEntity::Describe(Fields& fields) {
    fields("_spriteRenderer", _spriteRenderer);
}

void ItemDropEntity::Validate(Validator& validator) const {
    const Ref<Collider2D> area = GetComponent<Collider2D>();
    validator.Require(_spriteRenderer && area && area->IsTrigger(), "a drop needs a _spriteRenderer and an area");
}

void ItemDropEntity::OnCreated() {
    landingSpot = Owner().Position2D();
    area = GetComponent<Collider2D>();
}

void ItemDropEntity::OnBegin() {
    if (itemData)
        _spriteRenderer->sprite = itemData->GetSprite();
    else
        Log::Warning("itemData not provided");
}

void ItemDropEntity::LaunchFromOrigin(float delay) {
    settled = false;
    _spriteRenderer->SetEnabled(false);

    const float peak = Random::Range(lowestPeak, highestPeak);
    const Vec3 origin = Owner().Position();
    landingSpot = ChooseLandingSpot(origin, area ? area->Bounds().Width() / 2 : 0.f);
    const Vec3 target(landingSpot, origin.z);
    const Vec3 control = (origin + target) / 2.f + Vec3(0, peak, 0);
    Tweens::MoveAlongCurve(Owner(), control, control, target, flightSeconds)
        .SetEase(Ease::OutCubic)
        .SetDelay(delay)
        .OnStart([this] { _spriteRenderer->SetEnabled(true); })
        .OnComplete([this] { settled = true; });
}

void ItemDropEntity::OnAreaEntered(Collider2D& other) {
    const Ref<Character> visitor = other.GetComponent<Character>();
    if (visitor && visitor == EntityManager::Instance()->playerCharacter)
        PickUp();
}

void ItemDropEntity::OnLateFrame() {
    // In flight it passes over whoever stands by, and it is caught only by the feet.
    if (!settled || !area)
        return;
    const Ref<EntityManager> entities = EntityManager::Instance();
    const std::optional<Rect> body = entities ? entities->PlayerBody() : std::nullopt;
    // The drop counts as round, as wide as its area.
    const Rect drop = area->Bounds();
    if (body && Distance(body->ClosestPoint(drop.Center()), drop.Center()) <= drop.Width() / 2)
        PickUp();
}

void ItemDropEntity::PickUp() {
    if (itemData)
        AudioManager::Instance()->Play(itemData->PickupSFX(), pickUpVolume);
    // It stays until the end of the frame, and must not be picked up again in that time.
    SetEnabled(false);
    onPickedUp.Raise(this);
    Destroy(Owner());
}

}
