/*
 * Checks who is hit, how often and with what effect when hit boxes, shots and spikes meet
 * characters. The fixture brings its own small templates, starts a game in the hall and takes the
 * player's first position as the middle, from which crabs and objects are placed by offset. A test
 * then steps the game and reads the loss of health through Wounds, or sees from a reference that
 * turned empty that a box or shot is spent. The last test does without the hall and its fixture.
 */
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "combat/damage/DamageOnCollision.h"
#include "combat/damage/DamageTrigger.h"
#include "combat/damage/Projectile.h"
#include "combat/damage/Targeting.h"
#include "engine/physics/Contact.h"
#include "foundation/definitions/CharacterDef.h"
#include "services/achievements/AchievementVariable.h"
#include "support/HeadlessGame.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The player in the middle of the hall, among crabs that stand still.
class Damage : public testing::Test {
protected:
    Ref<Character> Crab(Vec2 offset) {
        const auto def = Content::Load<CharacterDef>("Resources/CharacterDefs/Biter");
        const Ref<Character> crab = EntityManager::Instance()->CreateEnemy(def, middle + offset, true);
        game.Step();
        return crab;
    }

    // Unlike Crab, this does not step the game, so a test can still set up the object before its
    // first frame.
    Ref<SceneObject> Place(std::string_view path, Vec2 offset) const {
        return Instantiate(Content::Load<Template>(path), Vec3(middle + offset, 0));
    }

    /// It deals 1 a hit to every crab in the hall.
    Ref<DamageTrigger> HitBox(DamageTargetMode targets, DamageHitMode hits) const {
        const auto box = Place("Templates/Test/HitBox", {})->GetComponent<DamageTrigger>();
        // The modes are set before Initialize and before the next step, so the box's first hit
        // already goes by them.
        box->targetMode = targets;
        box->damageHitMode = hits;
        box->Initialize(nullptr);
        return box;
    }

    static int Wounds(const Character& victim) { return victim.Stats()->MaxHealth() - victim.Stats()->Health(); }

    // The circle of radius 9 covers the player too, but "enemy" is the one group it lists, so the
    // player stays unhurt. The screen is 0.2 wide and 3 high, enough to block a line of sight or a
    // knockback. The map is static, so it is ready when the game member below copies from it.
    static inline const std::map<std::string, std::string> files{
        {"Templates/Test/HitBox.json", R"({"type": "Template", "components": {
            "CircleCollider2D": {"isTrigger": true, "radius": 9},
            "DamageTrigger": {"DamageAmount": 1, "groupDamagePriority": ["enemy"],
                "_defeatWithPushVariable": "Assets/Achievements/Counters/PushDefeats"}}})"},
        {"Templates/Test/Screen.json", R"({"type": "Template", "tag": "PreventLOS", "components": {
            "BoxCollider2D": {"size": [0.2, 3]}}})"},
        {"Templates/Test/Spikes.json", R"({"type": "Template", "components": {"CircleCollider2D": {},
            "DamageOnCollision": {"_damage": 3, "_knockbackDistance": 2, "SpeedFactor": 20}}})"}};

    // The order of these three members matters: the player exists once the game has started, and
    // the middle is read from the player. As a copy, the middle stays put when the player is
    // knocked away.
    StartedGame game{{.region = "Hall", .marker = "arena"}, {.files = files}};
    Character& player = StartedGame::Player();
    const Vec2 middle = player.Owner().Position2D();
};

// A box deals 1 per hit and lives through three frames unless it is spent. Nearest with Once lands
// 1; with OncePerTarget it takes the second crab after the first, 2; with Many it hits once a
// frame, 3. All with Many hits both crabs in each frame, 2 times 3, which makes 6.
TEST_F(Damage, TheModesOfAHitBoxDecideHowManyHitsLandInThreeFrames) {
    struct Case {
        DamageTargetMode targets;
        DamageHitMode hits;
        int landed;
    };
    using enum DamageTargetMode;
    using enum DamageHitMode;
    const Ref<Character> first = Crab({3, 0});
    const Ref<Character> second = Crab({-3, 0});
    for (const Case& test : {Case{Nearest, Once, 1}, Case{Nearest, OncePerTarget, 2}, Case{Nearest, Many, 3},
                             Case{All, Once, 2}, Case{All, OncePerTarget, 2}, Case{All, Many, 6}}) {
        first->canBeStunned = second->canBeStunned = false;
        // The crabs are kept from case to case with their wounds, so only the difference counts.
        const int before = Wounds(*first) + Wounds(*second);
        const Ref<DamageTrigger> box = HitBox(test.targets, test.hits);
        game.Step(3);
        EXPECT_EQ(Wounds(*first) + Wounds(*second) - before, test.landed);
        // A box that hits Once removes itself. The others are destroyed right here, or they would
        // go on hitting in the next case.
        ASSERT_EQ(!box, test.hits == Once);
        if (box)
            DestroyNow(box->Owner());
    }
    EXPECT_EQ(Wounds(player), 0);
}

TEST_F(Damage, AnInvulnerableVictimSpendsTheHitBoxUnhurt) {
    const Ref<Character> crab = Crab({3, 0});
    crab->invulnerable = true;
    const Ref<DamageTrigger> box = HitBox(DamageTargetMode::Nearest, DamageHitMode::Once);
    game.Step();
    // The hit is used up although it did no harm: the box is gone and the crab's health is full.
    EXPECT_FALSE(box);
    EXPECT_EQ(Wounds(*crab), 0);
}

TEST_F(Damage, OnlyTheHitThatKillsCountsAsADefeat) {
    const Ref<Character> weak = Crab({3, 0});
    const Ref<Character> sturdy = Crab({-3, 0});
    weak->Stats()->SetHealth(1);
    // The counter is fetched before the step, since the box is gone after its hit. That hit kills
    // the weak crab, which has 1 health, and merely wounds the sturdy one, whose later death by
    // SetHealth must not count.
    const auto counter = HitBox(DamageTargetMode::All, DamageHitMode::Once)->DefeatWithPushVariable();
    game.Step(3);
    sturdy->Stats()->SetHealth(0);
    int defeats = 0;
    counter->TryGetValue(defeats);
    EXPECT_EQ(defeats, 1);
}

TEST_F(Damage, TheTargetIsTheNearestOfTheBestGroupThatIsInSight) {
    const Ref<Character> near = Crab({2, 0});
    const Ref<Character> far = Crab({-4, 0});
    // At 1.2 the prop is nearer than both crabs, at 2 and 4, but its group ranks lower, so it is
    // chosen last.
    const Ref<Character> prop = Crab({0, 1.2f});
    prop->entityGroup = "breakableProps";
    const auto targetAfterAScan = [this] {
        game.Run(0.25f);
        return player.targeting->target;
    };

    EXPECT_EQ(targetAfterAScan(), near);
    // The screen covers 0.9 to 1.1 to the right of the player and hides the crab at 2. The far
    // crab on the left and the prop straight above remain in sight.
    Place("Templates/Test/Screen", {1, 0});
    EXPECT_EQ(targetAfterAScan(), far);
    far->isTargetable = false;
    EXPECT_EQ(targetAfterAScan(), prop);
    prop->Kill();
    // The near crab still lives, but behind the screen, so no target is left.
    EXPECT_FALSE(targetAfterAScan());
}

TEST_F(Damage, AShotLeavesTowardsItsTargetAndEndsWithItsOwner) {
    const Ref<Character> crab = Crab({6, 0});
    crab->attackTemplate = Content::Load<Template>("Templates/Attacks/Pellet");
    game.Run(0.25f);
    crab->StartAttack();
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(FindComponent<Projectile>()); }));
    game.Step(2);
    const Ref<Projectile> pellet = FindComponent<Projectile>();
    // The crab stands 6 to the right of the player, so its shot has to fly almost straight left.
    EXPECT_LT(pellet->direction.x, -0.9f);

    crab->Stats()->SetHealth(0);
    game.Step();
    EXPECT_FALSE(pellet);
}

TEST_F(Damage, AShotWithoutAnOwnerFliesUntilAWall) {
    const auto pellet = Place("Templates/Attacks/Pellet", {2, 0})->GetComponent<Projectile>();
    pellet->direction = {1, 0, 0};
    Vec2 last;
    ASSERT_TRUE(game.RunUntil([&] {
        // Remembers the place as long as the shot exists; once it is gone, the last place before
        // the wall remains.
        last = pellet ? pellet->Owner().Position2D() : last;
        return !pellet;
    }));
    EXPECT_NEAR(last.x, 28.5f, 1);
}

TEST_F(Damage, AContactDuringTheCooldownOnlyKnocksBackAndAWallStopsThat) {
    const auto spikes = Place("Templates/Test/Spikes", {-1, 0})->GetComponent<DamageOnCollision>();
    // The contact is made by hand and passed to the handler, so the moments of the three contacts
    // do not depend on the physics.
    const Contact contact{*player.GetComponent<Collider2D>(), {}};
    player.canBeStunned = false;
    player.Stats()->SetDefense(0);

    spikes->OnContactBegan(contact);
    game.Run(0.2f);
    // The spikes lie to the left, so the full knockback of 2 goes to the right.
    EXPECT_NEAR(player.Owner().Position().x, middle.x + 2, 0.05f);

    Place("Templates/Test/Screen", {3, 0});
    spikes->OnContactBegan(contact);
    game.Run(0.2f);
    // The next push would end at 4, but the near side of the screen is at 2.9. The player's own
    // width stops it earlier, between 2.3 and 2.9.
    EXPECT_NEAR(player.Owner().Position().x, middle.x + 2.6f, 0.3f);
    EXPECT_EQ(Wounds(player), 3);

    // The second contact came 0.2 s after the first and did no damage. The third comes 0.6 s after
    // it, when the cooldown must be over, and takes another 3.
    game.Run(0.2f);
    spikes->OnContactBegan(contact);
    EXPECT_EQ(Wounds(player), 6);
}

TEST(Projectiles, AShotInASceneWithoutSoundIsLaunchedAndSpentInSilence) {
    HeadlessGame game;
    const Ref<Projectile> pellet = game.Spawn("Templates/Attacks/Pellet")->GetComponent<Projectile>();
    game.Step();
    ASSERT_TRUE(pellet);
    // The shot is told of a hit without a victim; it must neither need one nor miss the sound, and
    // be gone a step later.
    pellet->OnDamage(nullptr);
    game.Step();
    EXPECT_FALSE(pellet) << "a shot that hits once is spent by its hit";
}

}
}
