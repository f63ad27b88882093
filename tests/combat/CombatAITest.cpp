/*
 * Puts enemies into the fights of FightGame and checks how their agents take turns at attacking.
 * An agent that is told to attack goes through MovingToAttack to Attacking and meanwhile holds a
 * slot in the attackingEnemies of EntityManager, which must come free again however the attack
 * ends. Some tests let the agents choose for themselves; others hold them on standby and give the
 * order through PerformAction, so that the moment and the places are known.
 */
#include "characters/states/CharacterStateIds.h"
#include "combat/FightGame.h"
#include "combat/ai/CombatAIAgent.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// The wave appears beyond the edge of a view that is still widening, which must not push any of it out of the fight.
TEST(CombatAI, EveryCrabGetsItsTurnButNoMoreThanTwoAtOnce) {
    FightGame game(FightGame::Wave("Biter", 4));
    // A player who cannot be hurt outlasts the wait until the last crab has had its turn.
    game.Player().invulnerable = true;
    std::set<Ref<Character>> haveAttacked;
    int mostAtOnce = 0;
    EXPECT_TRUE(game.RunUntil([&] {
        int attackers = 0;
        for (const Ref<Character>& crab : game.Enemies()) {
            const CombatAIState state = crab->GetComponent<CombatAIAgent>()->State();
            // The comparison adds 1 or 0. A crab on its way counts as well, because it holds a
            // slot already: one moving and two attacking would make 3.
            attackers += state == CombatAIState::MovingToAttack || state == CombatAIState::Attacking;
            if (state == CombatAIState::Attacking)
                haveAttacked.insert(crab);
        }
        // Keeps the peak over the whole run. The check for exactly 2 below thus fails if a third
        // crab joins in, and also if the crabs only ever come one by one.
        mostAtOnce = std::max(mostAtOnce, attackers);
        return haveAttacked.size() == 4;
    }));
    EXPECT_EQ(mostAtOnce, 2);
}

TEST(CombatAI, ACrabOnTheFarSideOfItsGoalsCellStillClosesIn) {
    FightGame game(FightGame::Wave("Biter", 1));
    game.Run(1);
    const Ref<Character> crab = game.Enemies().at(0);
    const Ref<CombatAIAgent> agent = crab->GetComponent<CombatAIAgent>();
    // On standby the agent gives itself no orders, and the three seconds let an action it had
    // begun run out before the places are set.
    agent->SetIsOnStandy(true);
    game.Run(3);
    game.Player().Owner().SetPosition(Vec2(33.6f, 15.5f));
    // The two stand 1.35 apart on one row. One second is then enough only for a crab that closes
    // in directly.
    crab->Owner().SetPosition(Vec2(34.95f, 15.5f));
    agent->PerformAction(CombatAIAction::Attack);
    EXPECT_TRUE(game.RunUntil([&] { return agent->State() == CombatAIState::Attacking; }, 1));
}

// Rocks of the caves between an enemy and the player: a crab whose place of attack lies in a stalagmite, a shooter
// that is at its distance but cannot see past one, and a splitter whose player is pressed into a rock's cell.
TEST(CombatAI, ARockBetweenAnEnemyAndThePlayerDoesNotHoldItsAttackBack) {
    struct Case {
        std::string enemy;
        std::string fight;
        Vec2 player;
        Vec2 foe;
    };
    // Places are the player's first, then the enemy's: the Biter starts about 1.9 away, the
    // Shooter exactly 4 on the same row, and the Splitter about 1.5 below.
    for (const auto& [enemy, fight, player, foe] : {Case{"Biter", "fight-b", {39.6f, 20.3f}, {41.5f, 20.2f}},
                                                    Case{"Shooter", "fight-b", {41.6f, 20.5f}, {37.6f, 20.5f}},
                                                    Case{"Splitter", "fight-a", {20.2f, 18.95f}, {20, 17.5f}}}) {
        // Built anew for each case, so no enemy or slot carries over. The name of the fight fills
        // the camera marker and, with its ending, the spawn point: "fight-b" gives "fight-b-east".
        FightGame game({"Grotto", fight,
                        fmt::format(R"("type": "DefeatEnemies", "enemyDef":
            "Resources/CharacterDefs/{}", "spawnpointId": "{}-east", "cameraPositionMarkerId": "{}",
            "startOnStandby": true)",
                                    enemy, fight, fight)});
        ASSERT_TRUE(game.RunUntil([&] { return !game.Enemies().empty(); }));
        const Ref<Character> attacker = game.Enemies().at(0);
        const Ref<CombatAIAgent> agent = attacker->GetComponent<CombatAIAgent>();
        game.Player().Owner().SetPosition(player);
        attacker->Owner().SetPosition(foe);
        game.Run(0.5f);
        agent->PerformAction(CombatAIAction::Attack);
        // An enemy that fails is named, and the loop still goes on to the next one.
        EXPECT_TRUE(game.RunUntil([&] { return agent->State() == CombatAIState::Attacking; }, 5)) << enemy;
    }
}

TEST(CombatAI, AnAttackThatCannotBeginGivesItsSlotBack) {
    FightGame game(FightGame::Wave("Biter", 1));
    EntityManager& entities = *EntityManager::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return !game.Enemies().empty(); }));
    const Ref<Character> crab = game.Enemies().at(0);
    const Ref<CombatAIAgent> agent = crab->GetComponent<CombatAIAgent>();
    game.Run(0.5f);
    // As when the player's body keeps it out of reach.
    crab->canAttack = false;
    agent->PerformAction(CombatAIAction::Attack);
    ASSERT_EQ(agent->State(), CombatAIState::MovingToAttack);
    game.Run(3);
    // Still trying after 3 s, and given up within 3 s more: the limit on an approach has to lie
    // between 3 and 6 s after the order.
    EXPECT_EQ(agent->State(), CombatAIState::MovingToAttack);
    EXPECT_TRUE(game.RunUntil([&] { return entities.attackingEnemies.empty(); }, 3));
    // The slot alone is not enough; the agent must also have left the approach, or it would go on
    // attacking without being counted.
    EXPECT_NE(agent->State(), CombatAIState::MovingToAttack);
}

TEST(CombatAI, StandbyGivesBackTheSlotsOfAttacksNotBegunOrJustEnded) {
    FightGame game(FightGame::Wave("Biter", 3));
    EntityManager& entities = *EntityManager::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return game.Enemies().size() == 3; }));
    entities.SetCombatAIStandby(true);
    // Attacks begun before the standby get three seconds to end, so the two orders below start
    // from an empty list.
    game.Run(3);
    ASSERT_TRUE(entities.attackingEnemies.empty());
    for (const int crab : {0, 1})
        game.Enemies().at(crab)->GetComponent<CombatAIAgent>()->PerformAction(CombatAIAction::Attack);
    // Two is as many as may attack at once, so the third crab can begin only if a slot comes back.
    ASSERT_EQ(entities.attackingEnemies.size(), 2);
    // The second one's attack ends in the same frame as the standby, before it could hand its slot back itself.
    game.Enemies().at(1)->GetComponent<CombatAIAgent>()->OnFinishedAttackAnimation(
        std::string(CharacterStateIds::attack));

    entities.SetCombatAIStandby(true);
    // No frame passes between the two calls, so the slots have to be freed by the standby itself
    // and not by a later update of the agents.
    entities.SetCombatAIStandby(false);
    EXPECT_TRUE(entities.attackingEnemies.empty());
    const Ref<CombatAIAgent> third = game.Enemies().at(2)->GetComponent<CombatAIAgent>();
    third->PerformAction(CombatAIAction::Attack);
    EXPECT_EQ(third->State(), CombatAIState::MovingToAttack);
}

TEST(CombatAI, StandbyHoldsTheCrabsUntilTheyAreWoken) {
    FightGame::Fight wave = FightGame::Wave("Shooter", 1);
    // The fields are pasted into a JSON object, hence the leading comma. They must be complete
    // before the game is built, because its constructor writes the quest from them.
    wave.node += R"(, "startOnStandby": true)";
    FightGame game(wave);
    game.Run(1);
    const Vec2 place = game.Enemies().at(0)->Owner().Position2D();
    const int health = game.Player().Stats()->Health();
    game.Run(10);
    // Compared without a tolerance: on standby even a small drift counts as moving.
    EXPECT_EQ(game.Enemies().at(0)->Owner().Position2D(), place);

    EntityManager::Instance()->SetCombatAIStandby(false);
    EXPECT_TRUE(game.RunUntil([&] { return game.Player().Stats()->Health() < health; }));
}

}
}
