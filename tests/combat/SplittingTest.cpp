/*
 * Creates one enemy, wounds it past half of its health, and compares the two enemies that are left
 * with the numbers of the definition. Health is set directly, and the frames stepped afterwards
 * let the split happen before the enemies are counted.
 */
#include "characters/EntityManager.h"
#include "combat/SkillGame.h"
#include "combat/ai/SplitOnDamageBehavior.h"
#include "foundation/definitions/CharacterDef.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

TEST(Splitting, AWoundedSplitterMakesOneSmallerCopyAndBothStopSplitting) {
    SkillGame game({});
    const Ref<CharacterDef> def = Resources::Load<CharacterDef>("CharacterDefs/Splitter");
    const Ref<Character> first = EntityManager::Instance()->CreateEnemy(def, SkillGame::Position() + Vec2(5, 0), true);
    game.Step(2);
    // Read before the wound, because both halves are later measured against 0.75 of it.
    const float scale = first->Owner().LocalScale().x;

    first->Stats()->SetHealth(33);
    ASSERT_EQ(Count(EntityManager::Instance()->enemies), 1) << "33 is not below half of 65";
    first->Stats()->SetHealth(32);
    game.Step(2);
    ASSERT_EQ(Count(EntityManager::Instance()->enemies), 2);

    // From the definition after one split: health ceil(32.5), damage 18 x 0.7 truncated, speed 2.4 x 1.3.
    for (const Ref<Character>& half : EntityManager::Instance()->enemies) {
        EXPECT_EQ(half->Stats()->Health(), 33);
        EXPECT_EQ(half->Stats()->MaxHealth(), 65);
        EXPECT_EQ(half->Stats()->Damage(), 12);
        EXPECT_FLOAT_EQ(half->Stats()->MoveSpeed(), 2.4f * 1.3f);
        EXPECT_FLOAT_EQ(half->Owner().LocalScale().x, scale * 0.75f);
        EXPECT_EQ(half->GetComponent<Behaviors::SplitOnDamageBehavior>()->SplitNumber(), 1);
    }
    // 5 is far below half of the maximum of 65, so health alone would call for another split; the
    // count must stay at 2 all the same.
    for (const Ref<Character>& half : EntityManager::Instance()->enemies)
        half->Stats()->SetHealth(5);
    game.Step(2);
    EXPECT_EQ(Count(EntityManager::Instance()->enemies), 2);
}

}
