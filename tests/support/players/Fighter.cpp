/*
 * Plays combat one decision at a time, from the positions and states of the enemies and the boss.
 * Each call of MakeMove gathers the targetable foes, measures the danger where the player stands,
 * and picks one way to move: escape, stand, step in or aim. Whether to hold the attack button is
 * decided separately, after the movement. Little carries over between calls: whether the button is
 * down, which shots are in flight, and until when the player steps in. LetGo has to come before
 * other code uses the same walker or buttons.
 */
#include "support/players/Fighter.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/MobileObject.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossBody.h"
#include "combat/boss/BossProjectileRainAttack.h"
#include "combat/boss/BossPunchAttack.h"
#include "combat/damage/Projectile.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "foundation/scenes/SceneManager.h"
#include "support/ScreenPoints.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

std::vector<Ref<Entity>> Foes() {
    const EntityManager::Characters& enemies = EntityManager::Instance()->enemies;
    std::vector<Ref<Entity>> foes(enemies.begin(), enemies.end());
    if (const Ref<BossBody> boss = FindComponent<BossBody>())
        foes.insert(foes.end(), {boss, boss->leftArm, boss->rightArm});
    // The filter runs after the boss and its arms have been added, so it also drops an arm that is
    // null, destroyed or not targetable at the moment.
    std::erase_if(foes, [](const Ref<Entity>& foe) { return !foe || foe->destroyed || !foe->isTargetable; });
    return foes;
}

/// How deep the point lies inside the reach of the attacks that are under way; 0 is safe.
float DangerAt(Vec2 point, const Ref<BossBody>& boss) {
    constexpr float crabReach = 2.6f;
    constexpr float anchorReach = 1.3f;
    constexpr float fistReach = 0.9f;

    float danger = 0;
    for (const Ref<Character>& crab : EntityManager::Instance()->enemies) {
        // Dangers add up, so a spot between two attackers counts as worse than one beside a single
        // attacker. A crab that attacks from 1.6 away adds 2.6 - 1.6 = 1; from 2.6 on it adds
        // nothing.
        if (crab->stateResolver->HasState(CharacterStateIds::attack))
            danger += std::max(crabReach - Distance(point, crab->Owner().Position2D()), 0.f);
    }
    if (!boss)
        return danger;
    for (const Ref<BossArm>& arm : {boss->leftArm, boss->rightArm}) {
        const auto rain = arm->GetComponent<BossProjectileRainAttack>();
        if (rain->IsRunning() && rain->State() != BossAttackState::Recovery) {
            // The area is widened by anchorReach on each side, and the distance to the nearest
            // edge counts. For an area of 4 by 2 and a point 2 to the right of its center, depth
            // is (2 + 1.3 - 2, 1 + 1.3 - 0) = (1.3, 2.3), which adds 1.3. A negative component
            // means that the point lies outside.
            const Vec2 depth = rain->Area().Size() / 2.f + anchorReach - glm::abs(point - rain->Area().Center());
            danger += std::max(std::min(depth.x, depth.y), 0.f);
        }
        const auto punch = arm->GetComponent<BossPunchAttack>();
        if (punch->State() == BossAttackState::Attack) {
            // Turned so that the flight runs along x: a positive x is ahead of the fist, and y is
            // the distance to the side. A point ahead and 0.4 to the side adds 0.9 - 0.4 = 0.5,
            // however far ahead it is; a point behind adds nothing.
            const Vec2 alongAndAcross = Rotated(point - arm->Owner().Position2D(), -AngleOf(punch->FlightDirection()));
            danger += alongAndAcross.x > 0 ? std::max(fistReach - std::abs(alongAndAcross.y), 0.f) : 0;
        }
    }
    return danger;
}

/// The free direction in which the danger falls most.
Vec2 WayOut(Vec2 position, const Ref<BossBody>& boss) {
    constexpr int directions = 8;
    Vec2 best{0};
    float leastDanger = std::numeric_limits<float>::max();
    // Tries the points one unit away, in steps of 45 degrees. On equal danger the earlier
    // direction stays. Where no cell is free the result is the zero vector, which leaves the
    // player standing.
    for (int index = 0; index < directions; ++index) {
        const Vec2 direction = DirectionOf(360.f * static_cast<float>(index) / directions);
        const Node* cell = SceneManager::Instance()->worldGrid->NodeFromWorldPoint(position + direction);
        const float danger = DangerAt(position + direction, boss);
        if (cell && !cell->isSolid && danger < leastDanger) {
            best = direction;
            leastDanger = danger;
        }
    }
    return best;
}

}

bool Fighter::MakeMove() {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    const bool mayFight = scenes->isInCombat && !scenes->IsLoading() && !input->IsInputLocked() &&
                          !input->IsInputHidden() && !StartedGame::Player().destroyed;
    if (!mayFight) {
        LetGo();
        return false;
    }
    // Has to be set before any input goes out, since LetGo does nothing while this is false.
    isFighting = true;

    const Character& player = StartedGame::Player();
    const Vec2 position = player.Owner().Position2D();
    const Ref<BossBody> boss = FindComponent<BossBody>();
    const std::vector<Ref<Entity>> foes = Foes();
    const auto distanceTo = [position](const Ref<Entity>& foe) {
        return Distance(position, foe->Owner().Position2D());
    };
    // Comes before the choice below, because it may set stepsInUntil for this very move.
    WatchShots();
    // Danger outranks the rest. The test for an empty list must precede the two branches that take
    // the nearest foe, as the minimum of an empty range is undefined.
    if (DangerAt(position, boss) > 0)
        walker.Steer(WayOut(position, boss));
    else if (foes.empty())
        walker.Steer(Vec2(0));
    else if (Time::Now() < stepsInUntil)
        std::ignore = walker.WalkTo(std::ranges::min(foes, {}, distanceTo)->Owner().Position2D(), 1, 0.2f);
    else
        CloseInOn(*std::ranges::min(foes, {}, distanceTo));

    // A press that came while the player could not attack has to be made again.
    HoldAttack(!foes.empty() && (!holdsAttack || player.stateResolver->HasState(CharacterStateIds::attackLoop)));
    return true;
}

void Fighter::CloseInOn(const Entity& foe) {
    constexpr float range = 4.5f;
    constexpr float strideSeconds = 0.2f;
    // Wide enough for the eight directions of the keys.
    constexpr float aimTolerance = 35;

    const Character& player = StartedGame::Player();
    const Vec2 goal = foe.Owner().Position2D();
    const Vec2 towards = goal - player.Owner().Position2D();
    // Aiming starts only when the foe is within range and the targeting holds something. Until
    // then each move is one more short stride, so a foe that wanders is followed.
    if (glm::length(towards) > range || !player.targeting->target) {
        std::ignore = walker.WalkTo(goal, 1, strideSeconds);
        return;
    }
    // The eight directions lie 45 degrees apart, so the best one is at most 22.5 degrees off and
    // steering can bring the error below 35. A tolerance under 22.5 could leave the player
    // steering without end.
    const float error = DeltaAngle(AngleOf(player.characterMovement->facingDirection), AngleOf(towards));
    walker.Steer(std::abs(error) > aimTolerance ? Normalized(towards) : Vec2(0));
}

void Fighter::WatchShots() {
    // A shot that is gone this soon never left the hand, unless it hit a foe right there.
    constexpr float atTheHandSeconds = 0.1f;
    constexpr float pointBlank = 1.5f;
    // A person tries a few times, then sees that the shots die and moves.
    constexpr int triesBeforeStepping = 3;
    constexpr float steppingSeconds = 0.8f;

    const Character& player = StartedGame::Player();
    // A shot that still exists stays listed. For one that has ended, the time since it was first
    // seen decides: three in a row that last 0.05 seconds bring the count to 3, while one that
    // lasts 0.3 seconds, or ends with the target within 1.5 of the hand, sets it back to 0.
    std::erase_if(shots, [&](const auto& shot) {
        if (shot.first)
            return false;
        const bool isFoeAtHand = player.targeting->target && Distance(player.targeting->target->Owner().Position2D(),
                                                                      player.actionOrigin->Position2D()) < pointBlank;
        const bool endedAtTheHand = Time::Now() - shot.second < atTheHandSeconds && !isFoeAtHand;
        shotsEndedAtTheHand = endedAtTheHand ? shotsEndedAtTheHand + 1 : 0;
        return true;
    });
    // The search keeps a shot that is already listed from being added again with a later time,
    // which would make it look short-lived.
    for (const Ref<Projectile>& shot : FindComponents<Projectile>()) {
        if (shot->owner.Get() == &player &&
            std::ranges::find(shots, shot, &decltype(shots)::value_type::first) == shots.end())
            shots.emplace_back(shot, Time::Now());
    }
    if (shotsEndedAtTheHand >= triesBeforeStepping) {
        shotsEndedAtTheHand = 0;
        stepsInUntil = Time::Now() + steppingSeconds;
    }
}

void Fighter::LetGo() {
    // MakeMove comes here whenever there is no fight. Only the first call after a fight acts;
    // otherwise a walker that someone else steers would be stopped each time.
    if (!std::exchange(isFighting, false))
        return;
    HoldAttack(false);
    walker.Steer(Vec2(0));
}

void Fighter::HoldAttack(bool hold) {
    // The first finger steers.
    constexpr int thumb = 1;
    // Only a change reaches the device. MakeMove repeats a press by this: a button held outside
    // attackLoop is let go in one move and pressed again in the next, if there are still foes.
    if (std::exchange(holdsAttack, hold) == hold)
        return;
    Hands& hands = seat.hands;
    if (seat.device == Device::Keyboard)
        hold ? hands.Press(Key::Z) : hands.Release(Key::Z);
    else if (seat.device == Device::Gamepad)
        hold ? hands.Press(seat.pad->buttonSouth) : hands.Release(seat.pad->buttonSouth);
    else
        hold ? hands.PutFinger(ScreenPointOf("Controls/Action"), thumb) : hands.LiftFinger(thumb);
}

}
