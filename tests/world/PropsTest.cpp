/*
 * Plays levers, pressure plates, crates and traps through real frames and checks the doors,
 * movement, timing and sounds that result. The tests of single props build them in an empty
 * headless game, set their fields before the first step, and step again after each move so that
 * physics notices what touches what. The later tests use a started game with a player, and the
 * last one walks that player onto the levers and plates of each listed region with a held mouse.
 */
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "combat/damage/Projectile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "foundation/audio/ManagedAudio.h"
#include "support/HeadlessGame.h"
#include "support/StartedGame.h"
#include "world/effects/FX.h"
#include "world/props/Door.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"
#include "world/traps/TimedTrap.h"

#include <gmock/gmock.h>

#include <numbers>
#include <optional>
#include <set>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

class Props : public testing::Test {
protected:
    // Stands the door ten units above the origin, away from the levers and crates that the tests
    // place around it.
    Ref<Door> MakeDoor(int requiredInputs) {
        const Ref<Door> door = game.Spawn("Templates/Props/Door")->GetComponent<Door>();
        door->Owner().SetPosition({0, 10, 0});
        door->requiredUnlockInputs = requiredInputs;
        return door;
    }

    // The kind names the template, "Lever" or "Plate"; both carry the Lever component, so a plate
    // is handled as a lever that reacts to weight. The door is linked before the first step.
    Ref<Lever> MakeLever(std::string_view kind, Vec2 position, const Ref<Door>& door) {
        const Ref<Lever> lever = game.Spawn(fmt::format("Templates/Props/{}", kind))->GetComponent<Lever>();
        lever->Owner().SetPosition(Vec3(position, 0));
        lever->doorsToOpen = {door};
        return lever;
    }

    Ref<SceneObject> MakeCrate(Vec2 position) {
        const Ref<SceneObject> crate = game.Spawn("Templates/Props/PushCrate");
        crate->SetPosition(Vec3(position, 0));
        return crate;
    }

    static bool Glows(const Ref<Lever>& lever) { return lever->HighlightObject()->ActiveSelf(); }

    HeadlessGame game;
};

}

TEST_F(Props, ADoorOpensOnlyWhileItsLeversGiveEnoughWeight) {
    const Ref<Door> door = MakeDoor(2);
    const Ref<Lever> west = MakeLever("Lever", {-3, 0}, door);
    const Ref<Lever> east = MakeLever("Lever", {3, 0}, door);
    game.Step();
    west->Toggle();
    EXPECT_FALSE(west->isActivated) << "a lever ignores toggles in its first second";

    game.Run(1);
    west->Toggle();
    // One lever gives 1 of the 2 inputs needed, so the door stays shut, and it and both levers
    // stay highlighted.
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(door->HighlightObject()->ActiveSelf());
    EXPECT_TRUE(Glows(west) && Glows(east));

    east->Toggle();
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(Glows(west) || Glows(east));

    west->Toggle();
    EXPECT_TRUE(west->isActivated) << "too soon after its last toggle";
    // A quarter of a second is long enough for the next toggle to count. It takes the door from 2
    // inputs to 1, which is below what it needs, so the door shuts and the levers glow again.
    game.Run(0.25f);
    west->Toggle();
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(door->currentUnlockInputs, 1);
    EXPECT_TRUE(Glows(west) && Glows(east));
}

TEST_F(Props, APlateGivesItsWeightForEachThingOnItAndTakesBackNoMore) {
    const Ref<Door> door = MakeDoor(2);
    const Ref<Lever> plate = MakeLever("Plate", {0, 0}, door);
    // Makes this a timed plate, which comes up by itself after a second even with something on it.
    // The steps before the long run below are too short for that.
    plate->deactivationTime = 1;
    const Ref<SceneObject> first = MakeCrate({-3, 0});
    const Ref<SceneObject> second = MakeCrate({3, 0});
    game.Step();

    first->SetPosition({0, 0, 0});
    game.Step(2);
    EXPECT_EQ(door->currentUnlockInputs, 1);
    // Slightly beside the first crate, so that both lie on the plate and each adds its own input:
    // 1 + 1 = 2 opens the door.
    second->SetPosition({0.1f, 0, 0});
    game.Step(2);
    EXPECT_TRUE(door->isOpen);
    EXPECT_EQ(plate->PressureObjectsCount(), 2);

    // Taking one crate away gives back one input and shuts the door, but the plate stays down
    // under the other.
    first->SetPosition({-3, 0, 0});
    game.Step(2);
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(door->currentUnlockInputs, 1);
    EXPECT_TRUE(plate->isActivated);

    // A timed plate springs back under a crate, and must not take that crate's weight again when it leaves.
    game.Run(1.1f);
    EXPECT_FALSE(plate->isActivated);
    EXPECT_EQ(door->currentUnlockInputs, 0);
    second->SetPosition({3, 0, 0});
    game.Step(2);
    // The plate gave up this crate's input when it sprang back. Taking it again here would leave
    // the door at -1.
    EXPECT_EQ(door->currentUnlockInputs, 0);
    EXPECT_EQ(plate->PressureObjectsCount(), 0);

    // Both crates count afresh after the spring back. From 0 they bring the door to 2; from a
    // wrong -1 they would reach 1 and leave it shut.
    first->SetPosition({0, 0, 0});
    second->SetPosition({0.1f, 0, 0});
    game.Step(2);
    EXPECT_TRUE(door->isOpen);
}

TEST_F(Props, APushedPropBouncesOffAWallAndComesToRest) {
    const Ref<SceneObject> crate = MakeCrate({0, 0});
    const Ref<PushableProp> prop = crate->GetComponent<PushableProp>();
    const Ref<SceneObject> wall = CreateObject("Wall");
    wall->SetLayer(LayerNamed("Obstacles"));
    wall->SetPosition({2, 0, 0});
    // Centred at x = 2 and half a unit wide, the wall has its near face at x = 1.75, in the path
    // of a crate pushed to the right from the origin.
    wall->AddComponent<BoxCollider2D>()->SetSize({0.5f, 6});
    game.Step();

    prop->direction = {1, 0};
    prop->shouldSetLastDirection = true;
    prop->speed = 700;
    prop->deaccel = 2000;
    game.Step(2);
    // The body is dynamic while the push lasts and kinematic again once the prop rests, so both
    // ends of the change are checked.
    EXPECT_EQ(crate->GetComponent<RigidBody2D>()->bodyType, BodyType::Dynamic);
    game.Run(1);
    EXPECT_EQ(prop->speed, 0);
    // The push began with x = 1, so a value near -1 shows that the wall turned the crate round
    // rather than just stopping it.
    EXPECT_LT(prop->direction.x, -0.99f);
    EXPECT_LT(crate->Position().x, 1.4f);
    EXPECT_EQ(crate->GetComponent<RigidBody2D>()->bodyType, BodyType::Kinematic);
}

TEST(Traps, FireOnAFixedCycleAndHurtOnlyWhileFiring) {
    HeadlessGame game;
    const Ref<TimedTrap> spikes = game.Spawn("Templates/Props/SpikeTrap")->GetComponent<TimedTrap>();
    const Ref<TimedTrap> cannon = game.Spawn("Templates/Props/CannonTrap")->GetComponent<TimedTrap>();
    for (const Ref<TimedTrap>& trap : {spikes, cannon}) {
        trap->triggerCooldown = 2.5f;
        trap->deactivationCooldown = 1;
    }
    std::vector<float> volleys;
    std::vector<float> spikesUp;
    std::size_t shots = 0;
    game.Step();
    for (bool wasFiring = false, wasUp = false; Time::Now() < 8; game.Step()) {
        // The exchange records a volley on the first frame of firing and skips the frames after
        // it. The line below the push clears the flag once firing ends, so that the next volley is
        // seen.
        if (cannon->IsFiring() && !std::exchange(wasFiring, true))
            volleys.push_back(Time::Now());
        wasFiring = cannon->IsFiring();
        // Compared in each frame, so the spikes' collider must switch on and off in the same frame
        // as the firing.
        EXPECT_EQ(spikes->Collider()->Enabled(), spikes->IsFiring());
        if (spikes->IsFiring() && !std::exchange(wasUp, true))
            spikesUp.push_back(Time::Now());
        wasUp = spikes->IsFiring();
        // Keeps the highest number seen in one frame, since a shot may be gone by the time the
        // loop ends.
        shots = std::max(shots, FindComponents<Projectile>().size());
    }
    // Firing lasts its second and a frame, then it idles for 2.5 s; a countdown by frames may end a frame late.
    const float frame = 1 / 60.f;
    // The cannon fires at once and then about every 3.53 s, near 0.02, 3.55 and 7.08, which makes
    // three volleys within 8 s. The spikes first wait out their 2.5 s and come up near 2.5 and
    // 6.03. The sizes are asserted because the lines below index into both lists.
    ASSERT_EQ(volleys.size(), 3u);
    ASSERT_EQ(spikesUp.size(), 2u);
    EXPECT_FLOAT_EQ(volleys[0], frame);
    EXPECT_NEAR(spikesUp[0], 2.5f, frame);
    for (const float cycle : {volleys[1] - volleys[0], volleys[2] - volleys[1], spikesUp[1] - spikesUp[0]})
        EXPECT_NEAR(cycle, 3.5f + 2 * frame, 1.5f * frame);
    EXPECT_GE(shots, 1u);
}

TEST(Traps, SoundAndPuffAsTheyFireAndTheCannonsShotIsHeard) {
    StartedGame game;
    const Vec3 aside = StartedGame::Player().Owner().Position() + Vec3(0, 40, 0);
    const Ref<TimedTrap> spikes = game.Spawn("Templates/Props/SpikeTrap")->GetComponent<TimedTrap>();
    const Ref<TimedTrap> cannon = game.Spawn("Templates/Props/CannonTrap")->GetComponent<TimedTrap>();
    spikes->Owner().SetPosition(aside);
    cannon->Owner().SetPosition(aside + Vec3(0, 4, 0));
    std::set<std::string> heard;
    std::set<std::string> puffed;
    // Looks in each frame and gathers names in sets, because a sound or a puff may last only a few
    // frames and the traps need not act together.
    for (const float end = Time::Now() + 4; Time::Now() < end; game.Step()) {
        for (const Ref<ManagedAudio>& sound : FindComponents<ManagedAudio>())
            heard.insert(sound->audioSrc->clip->Name());
        for (const Ref<TimedTrap>& trap : {spikes, cannon}) {
            if (!trap->Owner().GetComponentsInChildren<FX>().empty())
                puffed.insert(trap->Owner().Name());
        }
    }
    // A started game may play other sounds as well, so extra names are accepted here, while the
    // puffs must come from exactly these two traps.
    EXPECT_THAT(heard, testing::IsSupersetOf({"sfx-trap-spikes", "sfx-trap-reset", "sfx-trap-shoot"}));
    EXPECT_EQ(puffed, (std::set<std::string>{spikes->Owner().Name(), cannon->Owner().Name()}));
}

}

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Whether the player's body could walk straight from one point to the lever, with nothing else in the way: nothing
/// solid, and no other area that would open a chest or start a fight on the way.
bool IsOpenWay(Vec2 from, Vec2 to, const Lever& lever) {
    const Character& player = StartedGame::Player();
    constexpr float body = 0.45f;
    // Thirteen circles along the way. Over the three units used below they lie 0.25 apart, less
    // than the radius of 0.45, so they overlap and leave no gap for something to hide in.
    constexpr int samples = 12;
    for (int sample = 0; sample <= samples; ++sample) {
        const Vec2 point = Lerp(from, to, static_cast<float>(sample) / samples);
        for (const Ref<Collider2D>& hit : Physics::OverlapCircle(point, body)) {
            // The player's own colliders and the lever itself do not count as obstacles. A
            // collider that belongs to neither blocks the way, and so does a different lever.
            if (hit->GetComponentInParent<Character>().Get() != &player && hit->GetComponent<Lever>().Get() != &lever)
                return false;
        }
    }
    return true;
}

// A child holds the mouse on a lever or a plate, small as they are, from a few steps off: the player walks onto it,
// body and all, and stays there, rather than stop just short of it.
TEST(LeversInTheWorld, AMouseHeldOnALeverOrAPlateBringsThePlayerOntoIt) {
    constexpr float away = 3;
    int tried = 0;
    for (const char* region : {"Quay", "Market", "Dunes", "Grotto", "Wreck"}) {
        StartedGame game({.region = region});
        game.Run(0.5f);
        for (const Ref<Lever>& lever : FindComponents<Lever>()) {
            if (lever->isGold)
                continue;
            const Rect area = lever->GetComponent<BoxCollider2D>()->Bounds();
            const Vec2 target = area.Center();
            std::optional<Vec2> start;
            // Tries eight points around the lever, 45 degrees apart, and keeps the first with an
            // open way. Step 0 is to its right and step 2 straight above it.
            for (int step = 0; step < 8 && !start; ++step) {
                const float angle = std::numbers::pi_v<float> * static_cast<float>(step) / 4;
                const Vec2 from = target + away * Vec2(std::cos(angle), std::sin(angle));
                if (IsOpenWay(from, target, *lever))
                    start = from;
            }
            // A lever with no open way is skipped without failing; the count at the end guards
            // against skipping too many.
            if (!start)
                continue;
            SCOPED_TRACE(fmt::format("{} {} from ({:.1f}, {:.1f})", region, lever->Owner().Name(), start->x, start->y));
            ++tried;
            Character& player = game.Player();
            player.Owner().SetPosition(Vec3(*start, 0));
            // The camera must be at the player before the lever's place is turned into a screen
            // point, or the mouse would press somewhere else.
            Camera::Main()->GetComponent<CameraController2D>()->InstantScrollTo(Ref<SceneObject>(player.Owner()));
            game.Run(0.5f);
            game.hands.PressMouse(Camera::Main()->WorldToScreenPoint(target));
            game.Run(2.5f);
            // The centre of the player's collider, which can be offset from the object's position,
            // is what has to lie inside the lever's area.
            const Vec2 middle = player.Owner().Position2D() + player.GetComponent<CircleCollider2D>()->Offset();
            EXPECT_TRUE(area.Contains(middle))
                << fmt::format("the player stopped at ({:.2f}, {:.2f}), short of ({:.2f}, {:.2f})", middle.x, middle.y,
                               target.x, target.y);
            if (lever->requiresPressure) {
                EXPECT_GE(lever->PressureObjectsCount(), 1) << "the plate does not feel the player";
            }
            // Measured with the mouse still held, so a player who keeps circling or trembling on
            // the spot fails.
            const Vec2 before = player.Owner().Position2D();
            game.Run(0.5f);
            EXPECT_LT(Distance(player.Owner().Position2D(), before), 0.1f) << "the player did not stop";
            // Let go before the next lever, so that the old press does not steer the player away
            // from the new start.
            game.hands.ReleaseMouse();
            game.Run(0.3f);
        }
    }
    // Without this the test would pass even if each lever had been skipped.
    EXPECT_GE(tried, 4) << "too few levers and plates could be walked to";
}

}
}
