/*
 * Checks how character states add, remove, forbid and outlast each other, and how they drive the
 * animator. Small made-up states, written as content files before the game starts, test the rules
 * one by one; the shipped states and rigs test the actions, emotes and death. The fixture records
 * additions and removals in one text, so a test can compare their exact order, and collects the
 * tags of animation events apart from them.
 */
#include "characters/states/AnimationEventBroadcaster.h"
#include "characters/states/CharacterStateDef.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/animation/Animator.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
namespace Ids = CharacterStateIds;

// Each entry holds only the rules that matter, which are set into a full definition; the doubled
// braces come out of `fmt` as single ones. The prefix `t_` lets patterns reach all of these states
// at once, and lets the last test leave them out.
GameSetup WithTestStates() {
    const std::pair<std::string, std::string> states[] = {
        {"t_ping", R"("expiration": "Instant", "addStatesOnAdded": ["t_first"])"},
        {"t_first", R"("priority": 5, "animationNameString": "a", "addStatesOnAdded": ["t_second"])"},
        {"t_second", R"("priority": 5, "animationNameString": "b", "animationNameOperation": "Append")"},
        {"t_purge", R"("removeStatesOnAdded": ["t_*"])"},
        {"t_phoenix", R"("addStatesOnRemoved": ["t_phoenix"], "removeStatesOnRemoved": ["^t_"])"},
        {"t_wall", R"("prohibitStates": ["firs", "second*"])"},
        {"t_brief", R"("expiration": "Time", "expirationSeconds": 1)"},
    };
    GameSetup setup;
    for (const auto& [id, rules] : states)
        setup.files["Resources/CharacterStates/" + id + ".json"] =
            fmt::format(R"({{"type": "CharacterStateDef", "id": "{}", {}}})", id, rules);
    return setup;
}

class CharacterStatesTest : public testing::Test {
protected:
    void SetUp() override {
        CharacterStateResolver::LoadStateReferences();
        Become("PlayerRig");
    }

    // Replaces the character with a fresh one on the given rig. The rig comes before the resolver,
    // so its animator is in place when the resolver is initialized. The listeners come after that,
    // so the trace holds nothing from the set-up.
    void Become(const std::string& rig) {
        DestroyNow(character);
        character = CreateObject("Hero");
        Instantiate(Content::Load<Template>("Downloadable/rig/" + rig), character);
        animator = character->GetComponentInChildren<Animator>();
        states = character->AddComponent<CharacterStateResolver>();
        states->Initialize();
        states->onStateAdded.Add(states.Get(), [this](const std::string& id) { trace += " +" + id; });
        states->onStateRemoved.Add(states.Get(), [this](const std::string& id) { trace += " -" + id; });
        character->GetComponentInChildren<AnimationEventBroadcaster>()->onAnimationEvent.Add(
            states.Get(), [this](const std::string& tag) { tags.push_back(tag); });
    }
    std::string TakeTrace() { return std::exchange(trace, {}); }

    HeadlessGame game{WithTestStates()};
    Ref<SceneObject> character;
    Ref<Animator> animator;
    Ref<CharacterStateResolver> states;
    std::string trace;
    std::vector<std::string> tags;
};

TEST_F(CharacterStatesTest, RulesChainDepthFirstAndBuildTheName) {
    EXPECT_TRUE(states->AddState("t_ping"));
    // An instant state is never held, so it can be added again at once. The second time `t_first`
    // is already held, so the chain stops there and the trace gains only one more `+t_ping`. No
    // removal is announced for it.
    EXPECT_TRUE(states->AddState("t_ping"));
    EXPECT_FALSE(states->HasState("t_ping"));
    EXPECT_EQ(TakeTrace(), " +t_ping +t_first +t_second +t_ping");
    EXPECT_EQ(states->AnimatorState(), "a_b");

    // The pattern `t_*` matches the purging state too, which removes itself last. With no other
    // state left, the name falls back to idle.
    EXPECT_TRUE(states->AddState("t_purge"));
    EXPECT_EQ(TakeTrace(), " +t_purge -t_first -t_second -t_purge");
    EXPECT_EQ(states->AnimatorState(), "idle");

    states->AddState("t_second");
    states->AddState("t_phoenix");
    // The state is added again by its own removal before `t_second` is taken away, and the pattern
    // does not remove it a second time.
    EXPECT_TRUE(states->RemoveState("t_phoenix"));
    EXPECT_EQ(TakeTrace(), " +t_second +t_phoenix -t_phoenix +t_phoenix -t_second");
}

TEST_F(CharacterStatesTest, RefusesHeldProhibitedAndUnknownStates) {
    states->AddState("t_wall");
    EXPECT_FALSE(states->AddState("t_wall"));
    // `firs` matches as a part of the id. `second*` does not match `t_second`, since nothing
    // follows for the star to stand for.
    EXPECT_FALSE(states->AddState("t_first"));
    EXPECT_TRUE(states->IsStateAllowed("t_second")) << "a star stands for at least one character";
    EXPECT_FALSE(states->AddState("flying"));
    EXPECT_FALSE(states->RemoveState("flying"));
    EXPECT_EQ(TakeTrace(), " +t_wall");
    // Adding and removing an unknown state each log the failed lookup, but only adding logs the
    // second message. The held and prohibited states above were refused without it.
    EXPECT_EQ(game.TakeErrors("Could not get state with id flying"), 2);
    EXPECT_EQ(game.TakeErrors("Failed to add state for character Hero"), 1);
}

TEST_F(CharacterStatesTest, IdleComesBackUnannouncedAndWithoutRestarting) {
    game.Run(1);
    EXPECT_TRUE(states->RemoveState(Ids::idle));
    EXPECT_TRUE(states->HasState(Ids::idle));
    EXPECT_EQ(TakeTrace(), " -base_idle");
    // A restarted clip would stand at 0 here; the second run beforehand makes the difference
    // visible.
    EXPECT_GT(animator->NormalizedTime(), 0);
}

TEST_F(CharacterStatesTest, OnlyAFreshAddingRenewsATimedState) {
    states->AddState("t_brief");
    game.Run(0.6f);
    states->RemoveState("t_brief");
    states->AddState("t_brief");
    // By now 1.2 seconds have passed since the first adding but 0.6 since the second, so the state
    // is still held. The refused adding must not renew it: 0.5 more makes 1.1, past its limit of 1
    // second.
    game.Run(0.6f);
    EXPECT_FALSE(states->AddState("t_brief"));
    game.Run(0.5f);
    EXPECT_FALSE(states->HasState("t_brief"));
}

TEST_F(CharacterStatesTest, StatesStillExpireAfterASpellInThePool) {
    states->AddState("emote_wave");
    states->AddState(Ids::stunDamage);
    character->SetActive(false);
    game.Step();
    character->SetActive(true);
    // One state left means that only idle remains, so both the emote and the stun have run out.
    EXPECT_TRUE(game.RunUntil([this] { return states->States().size() == 1; }, 3));
}

TEST_F(CharacterStatesTest, AnEmoteEndsOverTheMoodThatLooksTheSame) {
    for (const std::string feeling : {"joy", "poisoned", "sad", "struggling", "thinking"}) {
        // Mood and emote look the same, so the end of the emote must be noticed without a change
        // of animation to mark it.
        const std::string emote = "emote_" + feeling;
        states->AddState("mood_" + feeling);
        ASSERT_TRUE(states->AddState(emote));
        EXPECT_TRUE(game.RunUntil([&] { return !states->HasState(emote); }, 5)) << emote;
        states->RemoveState("mood_" + feeling);
    }
}

TEST_F(CharacterStatesTest, EachActionCallsItsTagOnceAndEndsByItself) {
    const std::tuple<std::string, std::string_view, std::string> actions[] = {
        {"PlayerRig", Ids::gravityGunPush, "push"}, {"PlayerRig", Ids::ropeSnareUse, "ropelure"},
        {"OdileRig", Ids::attack, "attack"},        {"BiterRig", Ids::attack, "attack"},
        {"ShooterRig", Ids::attack, "attack"},      {"SplitterRig", Ids::attack, "attack"},
    };
    for (const auto& [rig, state, tag] : actions) {
        SCOPED_TRACE(rig + " " + tag);
        Become(rig);
        game.Run(4); // The idle clip's time is past 1, which must not count as the action's end.
        states->AddState(state);
        EXPECT_FALSE(states->IsStateAllowed(Ids::moving));
        game.Run(1.5f);
        // Exactly one tag is expected, and the list is emptied for the next rig.
        EXPECT_EQ(std::exchange(tags, {}), std::vector{tag});
        EXPECT_EQ(animator->CurrentStateName(), "idle");
    }
}

TEST_F(CharacterStatesTest, ATapShootsOnceAndHoldingShootsAtTheAttackSpeed) {
    states->AddState(Ids::attackLoop);
    // Removed before a single frame has run, yet the tap must still give its one shot.
    states->RemoveState(Ids::attackLoop);
    game.Run(1);
    EXPECT_EQ(std::exchange(tags, {}).size(), 1);

    states->AddState(Ids::moving);
    states->AddState(Ids::attackLoop);
    game.Run(3);
    const auto atPlainSpeed = std::exchange(tags, {}).size();
    animator->SetFloat("AttackSpeed", 2);
    game.Run(3);
    EXPECT_GE(atPlainSpeed, 6);
    // A shot may fall on either side of the three-second mark, hence the margin of 1: after 6
    // shots at plain speed, 11 to 13 are accepted.
    EXPECT_NEAR(tags.size(), 2 * atPlainSpeed, 1);
}

TEST_F(CharacterStatesTest, DyingEndsEverythingAndLeadsToDeadUntilRevived) {
    states->AddState(Ids::hoverboard);
    states->AddState(Ids::dying);
    EXPECT_FALSE(states->IsStateAllowed(Ids::stunDamage));
    game.Run(2);
    // Dying clears away the hoverboard, then ends by itself and leaves the character dead.
    EXPECT_EQ(TakeTrace(), " +skill_hoverboard +dying -skill_hoverboard -dying +dead");
    states->RemoveState(Ids::dead);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(CharacterStatesTest, EveryPairOfShippedStatesNamesAnAnimationStandingOrMoving) {
    std::vector<std::string> ids;
    for (const std::string& id : Content::NamesIn("Resources/CharacterStates")) {
        // The made-up states name animations that no rig needs to have.
        if (!id.starts_with("t_"))
            ids.push_back(id);
    }
    for (const std::string& first : ids) {
        for (const std::string& second : ids) {
            for (const std::string_view id : {std::string_view(first), std::string_view(second), Ids::moving}) {
                // The result is ignored, because many pairs forbid each other. What counts is that
                // the name is playable after each step, whichever states are held.
                states->AddState(id);
                ASSERT_TRUE(animator->HasState(states->AnimatorState())) << first << ", " << second;
            }
            // Idle comes back as soon as it is removed, so removing it would never shorten the
            // list; the other end is taken when idle is in front.
            while (states->States().size() > 1)
                states->RemoveState(
                    (states->States().front()->id == Ids::idle ? states->States().back() : states->States().front())
                        ->id);
        }
    }
}

}
}
