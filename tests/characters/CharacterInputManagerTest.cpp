#include "characters/CharacterInputManager.h"

#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/skills/Skill.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/input/VirtualMouse.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveTrigger.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// A skill whose effect only counts and ends at once, so `uses` tells how often the input manager
// really set it off.
class CountingSkill : public Skill {
public:
    int uses = 0;

protected:
    Routine SkillEffect() override {
        ++uses;
        co_return;
    }
};

// Replaces the reaction to being met with a count. It does not withdraw itself as the target, so a
// test can see the objective's context last until the object is destroyed.
class CountingObjective : public ObjectiveTrigger {
public:
    void OnPlayerEntered() override { ++completions; }

    int completions = 0;
};

class CharacterInputTest : public testing::Test {
protected:
    // Gives the player a skill as the game would hold it: initialized from its definition, listed
    // among the player's skills, and only then announced to the input manager.
    Ref<CountingSkill> Learn(const std::string& name) {
        const Ref<CountingSkill> skill = game.Player().Owner().AddComponent<CountingSkill>();
        skill->Initialize(Content::Load<SkillDef>(name));
        game.Player().skills.push_back(skill);
        input.OnSkillAdded();
        return skill;
    }

    // Holds the key for a tenth of a second and compares positions exactly, so the slightest
    // movement counts. It really moves the player when the controls are free.
    bool KeysMoveThePlayer() {
        const Vec2 before = game.Player().Owner().Position2D();
        game.hands.Hold(Key::D, 0.1f);
        return game.Player().Owner().Position2D() != before;
    }

    // Declared first because the members below need the running game: they are initialized in
    // order of declaration and destroyed in reverse. Whistle has a cooldown for the cooldown test,
    // and Luck is a modifier, which the skill keys must pass over.
    StartedGame game{{},
                     {.files = {{"Whistle.json", R"({"type": "SkillDef", "id": "Whistle", "useCooldown": 5})"},
                                {"Luck.json", R"({"type": "SkillDef", "id": "Luck", "skillType": "Modifier"})"},
                                {"Spot.json", R"({"type": "Template", "components": {"CircleCollider2D": {}}})"},
                                {"Wave.json", R"({"type": "SkillDef", "id": "Wave"})"}}}};
    CharacterInputManager& input = *CharacterInputManager::Instance();
    Ref<SceneObject> first = CreateObject("First");
    Ref<SceneObject> second = CreateObject("Second");
};

// `first` asks for the lock twice but gives it up with one removal, so requests count by object
// and not by number. At the first check `second` alone still holds the lock. At the last one the
// input is hidden but no longer locked, and hiding alone does not stop the keys.
TEST_F(CharacterInputTest, TheControlsComeBackWithTheLastLock) {
    input.AddInputLockRequest(first);
    input.AddInputLockRequest(first);
    input.AddInputLockRequest(second);
    input.AddInputHideRequest(second);
    input.RemoveInputHideRequest(second);
    input.RemoveInputLockRequest(first);
    EXPECT_FALSE(KeysMoveThePlayer());

    input.AddInputHideRequest(first);
    input.RemoveInputLockRequest(second);
    EXPECT_TRUE(input.IsInputHidden());
    EXPECT_TRUE(KeysMoveThePlayer());
}

TEST_F(CharacterInputTest, ALockStopsAWalkAndAnAttackThatAreUnderWay) {
    game.Player().canAttack = true;
    game.hands.Press(Key::D);
    game.hands.Press(Key::Z);
    // Makes sure that an attack is under way, or the checks below would pass without proving
    // anything. Neither key is let go, so it is the lock that ends both states.
    ASSERT_TRUE(game.Player().stateResolver->HasState(CharacterStateIds::attackLoop));
    input.AddInputLockRequest(first);
    game.Step(3);
    EXPECT_FALSE(game.Player().stateResolver->HasState(CharacterStateIds::attackLoop));
    EXPECT_FALSE(game.Player().stateResolver->HasState(CharacterStateIds::moving));
}

TEST_F(CharacterInputTest, TheSkillKeysCycleThroughTheUsableSkillsAndRespectTheCooldown) {
    const Ref<CountingSkill> whistle = Learn("Whistle");
    Learn("Luck");
    Learn("Wave");
    // No skill is selected yet, so the key logs an error and uses nothing.
    game.hands.Tap(Key::X);
    EXPECT_EQ(game.CountLogged("Skill not found"), 1);
    // Three presses give Whistle, Wave and Whistle again: the choice wraps round at the end and
    // skips the modifier Luck.
    for (const char* name : {"Whistle", "Wave", "Whistle"}) {
        game.hands.Tap(Key::C);
        EXPECT_EQ(input.selectedSkill->Name(), name);
    }
    // The second press falls within Whistle's cooldown of 5 seconds, so only one use is counted.
    game.hands.Tap(Key::X);
    game.hands.Tap(Key::X);
    EXPECT_EQ(whistle->uses, 1);

    // While the selected skill is active, the key that cycles must not move on to another.
    whistle->isActive = true;
    game.hands.Tap(Key::C);
    EXPECT_EQ(input.selectedSkill, whistle->def);
}

TEST_F(CharacterInputTest, AContextSkillHoldsTheButtonUntilItIsWithdrawnOrTheSceneIsLeft) {
    const Ref<CountingSkill> wave = Learn("Wave");
    input.SetContextSkill(wave);
    game.hands.Tap(Key::Z);
    EXPECT_EQ(wave->uses, 1);
    input.SetContextSkill(nullptr);
    EXPECT_EQ(input.currentActionContext, CharacterActionContext::None);

    input.SetContextSkill(wave);
    // Going to the region the player is already in counts as leaving the scene too, and the
    // context skill must not survive it.
    SceneManager::Instance()->GoToRegion(SceneManager::Instance()->currentRegion, "default");
    game.AwaitArrival();
    EXPECT_EQ(input.currentActionContext, CharacterActionContext::None);
}

TEST_F(CharacterInputTest, AnObjectiveIsMetOnlyByWhatItAsksForAndNotDuringALock) {
    const Ref<SceneObject> spot = game.Spawn("Spot");
    const Ref<CountingObjective> objective = spot->AddComponent<CountingObjective>();
    const Ref<CountingSkill> wave = Learn("Wave");
    objective->actionType = ObjectiveActionType::UseSkill;
    objective->skillToUse = wave->def;
    input.SetTargetObjectiveTrigger(objective);
    // Neither press meets the objective: the action button is not the skill asked for, and the
    // skill key has no skill selected yet.
    game.hands.Tap(Key::Z);
    game.hands.Tap(Key::X);
    input.SelectSkill(wave->def);
    input.AddInputLockRequest(first);
    // Called directly, not through a key, so the method itself must respect the lock. The right
    // skill is selected by now, which leaves the lock as the only obstacle.
    input.UseSelectedSkill();
    EXPECT_EQ(objective->completions, 0);
    EXPECT_EQ(input.currentActionContext, CharacterActionContext::Objective);

    input.RemoveInputLockRequest(first);
    game.hands.Tap(Key::X);
    EXPECT_EQ(objective->completions, 1);
    // Meeting the objective takes the place of using the skill, so the press is not spent twice.
    EXPECT_EQ(wave->uses, 0);

    // The target can vanish without being withdrawn; a frame later the action context must be free
    // again.
    DestroyNow(spot);
    game.Step();
    EXPECT_EQ(input.currentActionContext, CharacterActionContext::None);
}

TEST_F(CharacterInputTest, OnlyAGamepadUnderTheCursorMapGetsTheSoftwareCursor) {
    const Ref<UI::VirtualMouse> cursor = UIManager::Instance()->VirtualMouse();
    // Using the stick is not enough while the gameplay controls are in force; the cursor appears
    // only once the cursor map is set as well.
    game.hands.Flick(game.hands.PlugInGamepad().leftStick, {1, 0});
    EXPECT_FALSE(cursor->Enabled());
    input.InputService()->SetCurrentActionMap(input.InputService()->Controls().UICursor());
    EXPECT_TRUE(cursor->Enabled());
    // A mouse click hides the software cursor again, though the cursor map is still in force.
    game.hands.Click({600, 400});
    EXPECT_FALSE(cursor->Enabled());
}

class HeldThroughAFall : public testing::TestWithParam<Hand> {};

// A child who falls keeps holding the action button through the fall and the fade; once up again, the player fires
// as after a fresh press, and not while down.
TEST_P(HeldThroughAFall, TheHeldActionButtonFiresAgainOnceThePlayerIsUp) {
    const Hand hand = GetParam();
    StartedGame game({}, {.platform = hand == Hand::Touch ? Platform::Android : Platform::Desktop});
    Character& player = StartedGame::Player();
    player.canAttack = true;
    game.Step(2);
    game.hands.PressButton(hand, Key::Z, ScreenPointOf("Controls/Action"));
    game.Step(2);
    ASSERT_TRUE(player.stateResolver->HasState(CharacterStateIds::attackLoop));

    // Damage equal to the whole health left brings the player down in one blow.
    player.Stats()->DoDamage(player.Stats()->Health());
    ASSERT_TRUE(game.RunUntil([&] { return player.destroyed; }, 10));
    bool firedWhileDown = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Noted before the end condition is returned, so each look at the state counts,
            // including the last. A single check after the wait would miss a burst that had
            // already ended.
            firedWhileDown = firedWhileDown || player.stateResolver->HasState(CharacterStateIds::attackLoop);
            return !player.destroyed && !CharacterInputManager::Instance()->IsInputLocked();
        },
        10));
    EXPECT_FALSE(firedWhileDown);
    game.Run(0.5f);
    EXPECT_TRUE(player.stateResolver->HasState(CharacterStateIds::attackLoop)) << "firing once up again";

    game.hands.ReleaseButton(hand, Key::Z);
    game.Step(2);
    EXPECT_FALSE(player.stateResolver->HasState(CharacterStateIds::attackLoop)) << "firing after letting go";
}

// The names are indexed by the value of `Hand` and must follow its order. GoogleTest allows only
// letters, digits and underscores in them.
std::string NameOf(const testing::TestParamInfo<Hand>& info) {
    constexpr std::array names = {"ByKeys", "ByMouse", "ByTouch"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Hands, HeldThroughAFall, testing::Values(Hand::Keys, Hand::Mouse, Hand::Touch), NameOf);

/// What holds the action button down: its key, a gamepad's A, or the on-screen button under the mouse or a finger.
enum class Holder { Keys, Gamepad, Mouse, Touch };

struct HeldThroughALockCase {
    Holder holder;
    bool inFight;
};

// GoogleTest finds this by the argument's namespace and uses it to describe a case in its output,
// in place of raw bytes.
void PrintTo(const HeldThroughALockCase& lockCase, std::ostream* out) {
    constexpr std::array holders = {"keys", "gamepad", "mouse", "touch"};
    *out << holders[static_cast<int>(lockCase.holder)] << (lockCase.inFight ? " in a fight" : " elsewhere");
}

class HeldThroughALock : public testing::TestWithParam<HeldThroughALockCase> {};

// The action button pressed while the input is locked, and held until the lock lifts: in a fight the player fires then,
// as after a fresh press, and stops on letting go; elsewhere the held button does nothing until it is pressed again.
TEST_P(HeldThroughALock, TheHeldActionButtonFiresOnceTheLockLiftsOnlyInAFight) {
    const auto [holder, inFight] = GetParam();
    StartedGame game({}, {.platform = holder == Holder::Touch ? Platform::Android : Platform::Desktop});
    Character& player = StartedGame::Player();
    player.canAttack = true;
    // Set directly, so that the case needs no enemies.
    SceneManager::Instance()->isInCombat = inFight;
    Gamepad* pad = holder == Holder::Gamepad ? &game.hands.PlugInGamepad() : nullptr;
    // A gamepad falls through to `Keys` here, but that value goes unused: with a pad, the press
    // and the release below go to its own button.
    const Hand hand = holder == Holder::Mouse ? Hand::Mouse : holder == Holder::Touch ? Hand::Touch : Hand::Keys;
    const auto fires = [&] { return player.stateResolver->HasState(CharacterStateIds::attackLoop); };
    game.Step(2);

    const Ref<SceneObject> lock = CreateObject("Lock");
    CharacterInputManager::Instance()->AddInputLockRequest(lock);
    if (pad)
        game.hands.Press(pad->buttonSouth);
    else
        game.hands.PressButton(hand, Key::Z, ScreenPointOf("Controls/Action"));
    game.Run(0.5f);
    EXPECT_FALSE(fires()) << "firing while locked";

    CharacterInputManager::Instance()->RemoveInputLockRequest(lock);
    game.Run(0.5f);
    // One check serves both kinds of case: in a fight the held button must fire by now, elsewhere
    // it must not.
    EXPECT_EQ(fires(), inFight) << "firing once the lock has lifted";

    if (pad)
        game.hands.Release(pad->buttonSouth);
    else
        game.hands.ReleaseButton(hand, Key::Z);
    game.Step(2);
    EXPECT_FALSE(fires()) << "firing after letting go";
}

std::string NameOfLockCase(const testing::TestParamInfo<HeldThroughALockCase>& info) {
    constexpr std::array names = {"ByKeys", "ByGamepad", "ByMouse", "ByTouch"};
    return std::string(names[static_cast<int>(info.param.holder)]) + (info.param.inFight ? "InAFight" : "Elsewhere");
}

// Builds the eight cases, four holders in a fight and the same four elsewhere, with names such as
// `ByMouseInAFight`. The lambda is called on the spot, because `ValuesIn` takes the finished list.
INSTANTIATE_TEST_SUITE_P(
    Holders, HeldThroughALock, testing::ValuesIn([] {
        std::vector<HeldThroughALockCase> cases;
        for (const bool inFight : {true, false}) {
            for (const Holder holder : {Holder::Keys, Holder::Gamepad, Holder::Mouse, Holder::Touch})
                cases.push_back({holder, inFight});
        }
        return cases;
    }()),
    NameOfLockCase);

}
}
