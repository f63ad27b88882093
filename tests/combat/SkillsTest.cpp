/*
 * Plays the player's skills in running games, from how they are added to what they do to crabs,
 * crates, coins and levers. Most tests start a SkillGame whose save grants the skills, press keys
 * or pointers through game.hands, let game time run, and then read what changed in the world.
 * Props are placed relative to where the player stands at that moment, so a test that walks first
 * to set the facing places them afterwards. Order and elapsed seconds carry much of the meaning,
 * as cooldowns, swings and ties are judged by them.
 */
#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "combat/SkillGame.h"
#include "combat/ai/CombatAIAgent.h"
#include "combat/skills/HoverboardSkill.h"
#include "combat/skills/RopeLureTie.h"
#include "combat/skills/RopeSnareSkill.h"
#include "combat/skills/RopeSnareSpot.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "support/ScreenPoints.h"
#include "support/players/Wayfinder.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "world/loot/CurrencyDropEntity.h"
#include "world/props/Lever.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

Ref<Character> SpawnBiter(Vec2 offset, bool onStandby) {
    return EntityManager::Instance()->CreateEnemy(Resources::Load<CharacterDef>("CharacterDefs/Biter"),
                                                  SkillGame::Position() + offset, onStandby);
}

// Walks right and returns the average speed along x, so the player needs open ground to the right
// and ends up further along it. Covering 1.8 units in the 0.3 s gives 6. The two steps before the
// start is read keep the first frames of the key press out of the average.
float MeasureSpeed(SkillGame& game) {
    constexpr float seconds = 0.3f;
    game.hands.Press(Key::D);
    game.Step(2);
    const float start = game.Position().x;
    game.Run(seconds);
    const float end = game.Position().x;
    game.hands.Release(Key::D);
    return (end - start) / seconds;
}

bool IsEngineRunning() {
    return AudioManager::Instance()->IsPlaying(HoverboardSkill::engineSoundTag);
}

Ref<Sprite> SkillButtonIcon() {
    return UIManager::Instance()->onScreenControlsSystem->skillIcon->GetSprite();
}

TEST(Skills, EachDefinitionIsAddedOnceAndOnlyForAKindOfSkill) {
    // The save names a skill that has no definition, and the game has to start all the same.
    SkillGame game({"no_longer_exists"});
    int additions = 0;
    game.Player().onSkillAdded.Add(&game.Player(), [&additions] { ++additions; });

    // Skill is the base class itself, Character is no skill, and the third differs from
    // HoverboardSkill in its case, so a loose match of names would add something here.
    for (const char* name : {"Skill", "Character", "hoverboardskill", ""}) {
        SkillDef unknown;
        unknown.skillBehaviourName = name;
        game.Player().AddSkill(unknown);
    }
    EXPECT_EQ(additions, 0);

    // Modifiers first: without the skills that they modify, they must do no harm.
    for (const char* skill : {"goldmagnet", "ropelure", "hoverboard_upgrade", "coinmagnet_upgrade"})
        game.Player().AddSkill(game.Def(skill));
    game.Step();
    // The folder also holds the four modifiers added above, so they are offered a second time
    // here.
    for (const Ref<SkillDef>& def : Resources::LoadAll<SkillDef>("SkillDefs"))
        game.Player().AddSkill(def);
    game.Step();
    // Four modifiers and five other skills make nine. Had a modifier been added twice, both counts
    // would be higher.
    EXPECT_EQ(additions, 9);
    EXPECT_EQ(game.Player().skills.size(), 9u);
}

TEST(Skills, APassiveSkillRestsForItsCooldownAfterEachEffect) {
    // Notes when each effect starts and keeps it going for half a second, so that a rest counted
    // from the start of an effect can be told from one counted from its end.
    struct Pulse : Skill {
        Routine SkillEffect() override {
            starts.push_back(Time::Now());
            co_await Seconds(0.5f);
        }
        std::vector<float> starts;
    };
    HeadlessGame game;
    SkillDef def;
    def.skillType = SkillType::Passive;
    def.useCooldown = 2;
    const Ref<Pulse> pulse = CreateObject("Holder")->AddComponent<Pulse>();
    pulse->Initialize(def);

    game.Run(5.5f);
    // Without this, the next effect would start at 7 s, within the second run.
    pulse->SetEnabled(false);
    game.Run(5);
    // The first effect comes after a full cooldown, at 2 s. It ends at 2.5 s and the rest of 2 s
    // follows, which makes 4.5; counted from the start of the effect, it would be 4. Pointwise
    // also compares the lengths, so a third start fails the test.
    EXPECT_THAT(pulse->starts, testing::Pointwise(testing::FloatNear(0.1f), {2.f, 4.5f}));
}

TEST(Skills, AnOlderSaveResumesWithTheNewestSkillOnTheButtonAndTheChoiceGoesFromRegionToRegion) {
    // The save names no selected skill, which leaves the choice to the game: the last of the list
    // goes on the button.
    SkillGame game({"gravitygun", "hoverboard"});
    EXPECT_EQ(SkillButtonIcon(), game.Def("hoverboard")->icon);
    game.hands.Tap(game.switchKey);
    game.hands.Tap(game.skillKey);
    // The state shows that the switch changed what the skill button does, and not just its icon.
    EXPECT_TRUE(game.Holds(CharacterStateIds::gravityGunPush));

    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Market"), "default");
    ASSERT_TRUE(game.RunUntil([] { return !SceneManager::Instance()->IsLoading(); }));
    EXPECT_EQ(SkillButtonIcon(), game.Def("gravitygun")->icon);
}

TEST(Skills, TheNanoBlasterLetsThePlayerShoot) {
    SkillGame game({});
    const Ref<Character> crab = SpawnBiter({4, 0}, true);
    game.hands.Hold(game.actionKey, 1.5f);
    // The crab stands 4 units to the right, in the line of fire, so its full health shows that the
    // action button alone does not shoot.
    EXPECT_EQ(crab->Stats()->Health(), crab->Stats()->MaxHealth());

    game.Player().AddSkill(game.Def("nanoblaster"));
    game.Step(2);
    game.hands.Press(game.actionKey);
    // The key stays down while the test waits. The Ref turns null once the crab is gone.
    EXPECT_TRUE(game.RunUntil([&] { return !crab; }, 10));
}

TEST(Hoverboard, AWayfinderGetsOffABoardWhoseButtonHoldsAnotherSkill) {
    SkillGame game({"gravitygun", "hoverboard"});
    game.hands.Tap(game.skillKey);
    // As a skill that a quest gives on the way is selected.
    CharacterInputManager::Instance()->SelectSkill(game.Def("gravitygun"));
    ASSERT_TRUE(game.Holds(CharacterStateIds::hoverboard));
    const Seat seat(game, game.hands, Device::Keyboard);
    Walker walker(seat);
    Wayfinder wayfinder(seat, walker);
    int presses = 0;
    // Counts the calls in which HopOff still had something to do. The limit of 4 ends the loop if
    // the player never gets off.
    for (; presses < 4 && wayfinder.HopOff(); ++presses)
        game.Run(1);
    // With the gravity gun on the button, one press has to bring the board back to it and the next
    // one switches the board off.
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(game.Holds(CharacterStateIds::hoverboard));
}

TEST(Hoverboard, IsFastAndSafeUntilSwitchedOff) {
    SkillGame game({"hoverboard"});
    const float walking = MeasureSpeed(game);
    // This protection runs out during the ride, and its end must not take away the one that the
    // board gives.
    game.Player().MakeInvulnerableForSeconds(0.5f); // As after a hit.

    game.hands.Tap(game.skillKey);
    // The second tap falls into the cooldown. If it counted, it would switch the board off again
    // and the checks below would fail.
    game.hands.Tap(game.skillKey); // Too soon.
    EXPECT_NEAR(MeasureSpeed(game), walking + 6, 0.8f);
    EXPECT_TRUE(IsEngineRunning());
    EXPECT_EQ(SkillButtonIcon(), game.Def("hoverboard")->iconActive);
    // Not on standby, so it comes for the player during the ride.
    SpawnBiter({-3, 0}, false);
    game.Run(4);
    EXPECT_TRUE(game.Player().invulnerable);
    EXPECT_EQ(game.Player().Stats()->Health(), game.Player().Stats()->MaxHealth());
    // The ride has lasted 4 s and the 0.3 s of the speed measurement, and the counter holds whole
    // seconds.
    EXPECT_EQ(game.Counter("HoverboardSeconds"), 4);

    game.hands.Tap(game.skillKey);
    // If this tap counted, the player would be back on the board.
    game.hands.Tap(game.skillKey); // Switching off starts the cooldown too.
    EXPECT_FALSE(game.Holds(CharacterStateIds::hoverboard));
    EXPECT_FALSE(IsEngineRunning());
    EXPECT_EQ(game.Player().Stats()->SpeedBoost(), 0);
    EXPECT_EQ(SkillButtonIcon(), game.Def("hoverboard")->icon);
    // The same crab now hurts the player, which shows that the board kept them from harm before,
    // and not a crab that stayed idle.
    EXPECT_TRUE(
        game.RunUntil([&] { return game.Player().Stats()->Health() < game.Player().Stats()->MaxHealth(); }, 10));
}

TEST(Hoverboard, TheRideGoesOnInTheNextRegionWithItsUpgrade) {
    // The marker lies close to the way to the market, so half a second of riding to the right
    // leaves the region.
    SkillGame game({"hoverboard", "hoverboard_upgrade"}, {.region = "Quay", .marker = "from-market"});
    game.Run(1);
    game.hands.Tap(game.skillKey);
    game.hands.Hold(Key::D, 0.5f);
    game.AwaitArrival();

    ASSERT_EQ(Scenes::ActiveName(), "Market");
    // The upgrade makes the board 10 faster than walking, against 6 without it. The walking speed
    // comes from the stats here, since the player is still on the board.
    EXPECT_NEAR(MeasureSpeed(game), game.Player().Stats()->MoveSpeed() + 10, 1);
    EXPECT_TRUE(IsEngineRunning());
    EXPECT_EQ(SkillButtonIcon(), game.Def("hoverboard")->iconActive);

    // A ride outlasts a change of region but not a restart.
    game.Restart();
    EXPECT_FALSE(game.Holds(CharacterStateIds::hoverboard));
    EXPECT_FALSE(IsEngineRunning());
}

TEST(Hoverboard, ItsUpgradeActsThoughTheSaveListsItFirst) {
    // As the editor leaves it after switching the board off and on.
    SkillGame game({"hoverboard_upgrade", "hoverboard"});
    game.hands.Tap(game.skillKey);
    EXPECT_NEAR(MeasureSpeed(game), game.Player().Stats()->MoveSpeed() + 10, 1);
}

Ref<SceneObject> PlaceNearPlayer(const std::string& path, Vec2 offset) {
    return Instantiate(Content::Load<Template>(path), Vec3(SkillGame::Position() + offset, 0));
}

TEST(GravityGun, PushesOnlyWhatIsAheadAndWithTheGoldMagnetWorksGoldAllAround) {
    for (const bool hasGoldMagnet : {false, true}) {
        SkillGame game(hasGoldMagnet ? std::vector<std::string>{"gravitygun", "goldmagnet"}
                                     : std::vector<std::string>{"gravitygun"});
        // A short walk to the right makes the player face that way, so "ahead" means a greater x.
        // The start is read after it, as the props are placed from there.
        game.hands.Hold(Key::D, 0.1f);
        const Vec2 start = game.Position();
        const Ref<SceneObject> ahead = PlaceNearPlayer("Templates/Props/PushCrate", {2.5f, 0});
        const Ref<SceneObject> behind = PlaceNearPlayer("Templates/Props/PushCrate", {-2.5f, 0});
        const Ref<Lever> lever = PlaceNearPlayer("Templates/Props/GoldLever", {-1.5f, 2})->GetComponent<Lever>();
        const Ref<CurrencyDropEntity> coin =
            PlaceNearPlayer("Templates/Loot/Coin", {0, -3})->GetComponent<CurrencyDropEntity>();
        game.Run(1.5f); // A lever ignores its first second.

        game.hands.Tap(game.skillKey);
        game.Run(1.5f);
        // The crate begins 2.5 units ahead, so it has to be pushed by more than half a unit.
        EXPECT_GT(ahead->Position().x, start.x + 3) << hasGoldMagnet;
        EXPECT_NEAR(behind->Position().x, start.x - 2.5f, 0.01f) << hasGoldMagnet;
        // The lever stands behind the player and above, where the push does not reach. The magnet
        // makes the difference.
        EXPECT_EQ(lever->isActivated, hasGoldMagnet);
        // A coin that the magnet marks flies to the player and is picked up.
        EXPECT_EQ(!coin, hasGoldMagnet);
    }
}

// A press just behind the player's hand does not turn them, so only the aim tells the gun where the mouse or the finger
// pointed. A walk by the keys since then leaves the gun to the way the player faces.
TEST(GravityGun, WithAPointerAimsWhereItLastPressed) {
    enum class Then { FiresByMouse, FiresByFinger, WalksByKeysAndFires };
    constexpr std::array names = {"fires by mouse", "fires by finger", "walks by the keys and fires"};
    for (const Then then : {Then::FiresByMouse, Then::FiresByFinger, Then::WalksByKeysAndFires}) {
        SCOPED_TRACE(names[static_cast<int>(then)]);
        const bool byFinger = then == Then::FiresByFinger;
        SkillGame game({"gravitygun"}, {.region = "Quay", .marker = "fight-a"},
                       {.platform = byFinger ? Platform::Android : Platform::Desktop});
        game.hands.Hold(Key::D, 0.1f);
        // Up and a little behind the body: less than a step behind the hand, which is before the body.
        const Ref<SceneObject> pointedAt = PlaceNearPlayer("Templates/Props/PushCrate", {-0.15f, 3.3f});
        const Ref<SceneObject> ahead = PlaceNearPlayer("Templates/Props/PushCrate", {2.5f, 0});
        game.Step();
        const Vec2 pointedFrom = pointedAt->Position2D();
        // Both places are read after a step, so that what the crates do on their first frame does
        // not count as a push.
        const Vec2 aheadFrom = ahead->Position2D();

        const Vec2 pointer = Camera::Main()->WorldToScreenPoint(pointedFrom);
        byFinger ? game.hands.Touch(pointer) : game.hands.Click(pointer);
        // Had the press turned the player, the facing alone could explain where the gun fires, and
        // the test would say nothing about the aim.
        ASSERT_GT(game.Player().Owner().LocalScale().x, 0) << "the press turned the player";
        if (then == Then::WalksByKeysAndFires) {
            game.hands.Hold(Key::D, 0.05f);
            game.hands.Tap(game.skillKey);
        } else {
            // This is a press of the pointer too, but one on a control, and it must not replace
            // the aim set on the crate.
            byFinger ? game.hands.Touch(ScreenPointOf("Controls/Skill"))
                     : game.hands.Click(ScreenPointOf("Controls/Skill"));
        }
        game.Run(1.5f);
        const bool aimed = then != Then::WalksByKeysAndFires;
        // One of the two crates moves in each case: the one pointed at after a press, the one
        // ahead after the walk. The distance is measured in both axes, since a push at the first
        // crate goes mostly upwards.
        EXPECT_EQ(Distance(pointedAt->Position2D(), pointedFrom) > 1, aimed);
        EXPECT_EQ(Distance(ahead->Position2D(), aheadFrom) > 1, !aimed);
    }
}

// Where the pointer last pressed belongs to the region in which it pressed; in the next one the gun faces as the player
// does until the pointer presses again.
TEST(GravityGun, ForgetsWhereThePointerPressedOnceThePlayerEntersAnotherRegion) {
    SkillGame game({"gravitygun"});
    const Vec2 pointedAt = SkillGame::Position() + Vec2(2.5f, 0);
    game.hands.Click(Camera::Main()->WorldToScreenPoint(pointedAt));
    // Without an aim to forget, the rest of the test would prove nothing.
    ASSERT_TRUE(CharacterInputManager::Instance()->PointerAim());

    // Going to the same region and marker puts the player back at the same coordinates, so an aim
    // that was kept would still point at a spot 2.5 units to their right.
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Quay"), "fight-a");
    game.AwaitArrival();
    game.Run(0.5f);
    // Facing away from where the pointer pressed in the last scene.
    game.Player().FaceTowards(SkillGame::Position() - Vec2(1, 0));
    const Ref<SceneObject> ahead = PlaceNearPlayer("Templates/Props/PushCrate", {-2.5f, 0});
    // Stands exactly where the pointer pressed before the change of region, so a remembered aim
    // would push this crate and not the one ahead.
    const Ref<SceneObject> behind =
        Instantiate(Content::Load<Template>("Templates/Props/PushCrate"), Vec3(pointedAt, 0));
    game.Step();
    const Vec2 aheadFrom = ahead->Position2D();
    const Vec2 behindFrom = behind->Position2D();
    game.hands.Click(ScreenPointOf("Controls/Skill"));
    game.Run(1.5f);
    EXPECT_GT(Distance(ahead->Position2D(), aheadFrom), 1);
    EXPECT_LT(Distance(behind->Position2D(), behindFrom), 0.1f);
}

TEST(GravityGun, StillPushesAfterASpellInThePool) {
    SkillGame game({"gravitygun"});
    game.hands.Hold(Key::D, 0.1f);
    game.Step();
    // The steps between let the game run a frame with the player inactive and another once they
    // are back, as when an object is pooled and reused.
    game.Player().Owner().SetActive(false);
    game.Step();
    game.Player().Owner().SetActive(true);
    game.Step();
    const Vec2 start = game.Position();
    const Ref<SceneObject> ahead = PlaceNearPlayer("Templates/Props/PushCrate", {2.5f, 0});

    game.hands.Tap(game.skillKey);
    game.Run(1.5f);
    EXPECT_GT(ahead->Position().x, start.x + 3);
}

TEST(CoinMagnet, DrawsInTheCoinsWithinTheRangeThatItHadAsItBegan) {
    struct Case {
        std::vector<std::string> skills;
        float distance;
        bool isDrawnIn;
    };
    // The plain range lies between 1.5 and 2.6 units, and the upgraded one reaches 2.6. The last
    // two cases hold the same skills and differ in their order: an upgrade that comes after the
    // magnet is too late to widen its range.
    const std::vector<Case> cases = {
        {{"coinmagnet"}, 1.5f, true},
        {{"coinmagnet"}, 2.6f, false},
        {{"coinmagnet_upgrade", "coinmagnet"}, 2.6f, true},
        {{"coinmagnet", "coinmagnet_upgrade"}, 2.6f, false},
    };
    for (const auto& [skills, distance, isDrawnIn] : cases) {
        SkillGame game(skills);
        // Below the feet, where the picture adds nothing to the reach.
        const Ref<SceneObject> coin = PlaceNearPlayer("Templates/Loot/Coin", {0, -distance});
        game.Run(3);
        EXPECT_EQ(!coin, isDrawnIn) << skills.front() << " " << distance;
    }
}

class RopeCrossing : public testing::TestWithParam<const char*> {};

TEST_P(RopeCrossing, LeadsToTheLedgeAndBack) {
    SkillGame game({"ropesnare", "ropelure"}, {.region = GetParam(), .marker = "rope-bank"});
    const Ref<HookRopeSnare> hook = FindComponent<HookRopeSnare>();
    const Ref<RopeSnareSkill> skill = game.Player().GetComponent<RopeSnareSkill>();

    // The action button swings the player over to the ledge, and the skill button brings them back
    // to the bank, from the same hook.
    for (const auto& [key, goal] : {std::pair(game.actionKey, "rope-ledge"), std::pair(game.skillKey, "rope-bank")}) {
        EXPECT_TRUE(hook->hookLight->IsActiveAndEnabled());
        game.hands.Tap(key);
        game.Run(0.3f);
        EXPECT_TRUE(skill->rope->ActiveSelf());
        // The rope's local point (1, 0, 0) is its far end, so this checks that the rope is turned
        // and stretched to end at the hook.
        EXPECT_LT(Distance(skill->rope->TransformPoint({1, 0, 0}), hook->Owner().Position()), 0.01f);
        // One second after the tap, the swing is over and the rope is put away.
        game.Run(0.7f);
        EXPECT_FALSE(skill->rope->ActiveSelf());
        EXPECT_LT(Distance(game.Position(), SceneManager::Instance()->GetMarkerPositionByName(goal)), 0.1f) << goal;
    }

    // The player is back on the bank, and walks away from the ledge and so out of the hook's
    // reach. With that the light goes out, and the buttons no longer offer the rope.
    const bool ledgeIsEast = SceneManager::Instance()->GetMarkerPositionByName("rope-ledge").x > game.Position().x;
    game.hands.Hold(ledgeIsEast ? Key::A : Key::D, 0.4f);
    EXPECT_FALSE(hook->hookLight->IsActiveAndEnabled());
    EXPECT_FALSE(CharacterInputManager::Instance()->ContextSkill());
    EXPECT_FALSE(skill->IsUseable());
}

INSTANTIATE_TEST_SUITE_P(, RopeCrossing, testing::Values("Grotto", "Wreck"),
                         [](const auto& test) { return std::string(test.param); });

TEST(Rope, WorksAtOnceForAPlayerWhoGetsItOnTheSpot) {
    SkillGame game({}, {.region = "Grotto", .marker = "rope-bank"});
    const Vec2 bank = game.Position();
    game.hands.Tap(game.actionKey);
    game.Player().AddSkill(game.Def("ropesnare"));
    game.Run(1);
    // The press made before the player had the rope must not be kept and carried out once they get
    // it.
    EXPECT_EQ(game.Position(), bank);

    game.hands.Tap(game.actionKey);
    game.Run(1);
    // The player has not moved since the skill was added, so the hook must take notice of it
    // without being approached anew.
    EXPECT_GT(Distance(game.Position(), bank), 5);
}

TEST(Rope, AGameSavedInMidSwingResumesOnDryLand) {
    SkillGame game({"ropesnare"}, {.region = "Grotto", .marker = "rope-bank"});
    game.hands.Tap(game.actionKey);
    // At this moment the rope is still out, as the crossing test shows, so the save is made above
    // the gap.
    game.Run(0.3f);
    ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
    game.Restart();
    // The swing counts as done: the player resumes on the ledge that it led to, and not on the
    // bank.
    EXPECT_LT(Distance(game.Position(), SceneManager::Instance()->GetMarkerPositionByName("rope-ledge")), 0.1f);
}

TEST(Rope, WithTheLureItTiesUpACrabForAWhile) {
    SkillGame game({"ropesnare"});
    const Ref<Character> crab = SpawnBiter({6, 0}, true);
    const auto isTied = [&crab] { return crab->stateResolver->HasState(CharacterStateIds::stunRope); };
    game.Run(0.5f);
    game.hands.Tap(game.skillKey);
    // Without the lure, the rope does nothing to a crab, even one in its way.
    EXPECT_FALSE(game.RunUntil(isTied, 1));

    game.Player().AddSkill(game.Def("ropelure"));
    // Off standby, the crab would move by itself, so that its standing still below is the work of
    // the tie.
    crab->GetComponent<CombatAIAgent>()->SetIsOnStandy(false);
    game.Step();
    game.hands.Tap(game.skillKey);
    ASSERT_TRUE(game.RunUntil(isTied, 1));
    // Gives the rope time to settle before the crab's place is noted.
    game.Run(0.5f);
    const Vec2 caughtAt = crab->Owner().Position2D();
    game.Run(3);
    // By now the tie has held for 3.5 s.
    EXPECT_LT(Distance(crab->Owner().Position(), caughtAt), 0.01f);
    EXPECT_TRUE(crab->GetComponentInChildren<RopeLureTie>());
    EXPECT_EQ(game.Counter("RopeTies"), 1);

    game.Run(1);
    // At 4.5 s the crab is free again, and the tie that hung on it is gone from the scene too.
    EXPECT_FALSE(isTied());
    EXPECT_FALSE(FindComponent<RopeLureTie>());
}

}
}
