#include "quests/pointers/ObjectivePointer.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"
#include "ui/hud/Nametag.h"
#include "ui/notifications/Banners.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

const GameSetup quests{
    .files = {{"Assets/Test/Main.json", R"({"type": "QuestGraph", "questId": "Main", "nodes": [
        {"name": "start", "type": "QuestStart", "regionDef": "Assets/Regions/Quay", "positionMarker": "fight-b"},
        {"name": "near", "type": "ArriveAt", "regionDef": "Assets/Regions/Quay", "positionMarker": "fight-a", "radius": 0.1},
        {"name": "far", "type": "ArriveAt", "regionDef": "Assets/Regions/Dunes", "positionMarker": "huts"},
        {"name": "abroad", "type": "ArriveAt", "regionDef": "Assets/Regions/Yard", "positionMarker": "lawn"},
        {"name": "talk", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
         "targetCharacter": "Resources/CharacterDefs/Maren"}]})"},
              {"Assets/Test/Side.json", R"({"type": "QuestGraph", "questId": "Side", "isSideQuest": true, "nodes": [
        {"name": "start", "type": "QuestStart", "regionDef": "Assets/Regions/Quay", "positionMarker": "garden"}]})"}}};

class ObjectivePointerTest : public testing::Test {
protected:
    static std::vector<Ref<ObjectivePointer>> Pointers() { return FindComponents<ObjectivePointer>(); }
    static std::vector<std::string> Arrows() {
        std::vector<std::string> names;
        for (const auto& pointer : Pointers())
            names.push_back(pointer->GetComponentInChildren<Image>()->GetSprite()->Name());
        std::ranges::sort(names);
        return names;
    }

    void Enter(std::string_view node) {
        const auto quest = Content::Load<QuestGraph>("Assets/Test/Main");
        QuestManager::Instance()->currentQuest = quest;
        QuestManager::Instance()->activeQuestNodes.clear();
        for (const std::string_view name : Split(node, ' '))
            quest->FindNode(name).As<QuestEventNode>()->Enter();
        game.Step();
    }

    StartedGame game{{.region = "Quay", .extraQuests = {"Assets/Test/Main", "Assets/Test/Side"}}, quests};
    SceneManager& scenes = *SceneManager::Instance();
    const std::string primary = "pointer-primary";
    const std::string secondary = "pointer-secondary";
};

TEST_F(ObjectivePointerTest, ASideQuestHereIsPointedAtOnlyOnArrival) {
    EXPECT_EQ(Arrows(), (std::vector{primary, secondary}));
    UIManager::Instance()->UpdateQuestPointers(false);
    EXPECT_EQ(Arrows(), std::vector{primary});
}

TEST_F(ObjectivePointerTest, ObjectivesOfThisLevelAreReachedByMarkerExitOrCharacter) {
    Enter("near abroad");
    ASSERT_EQ(Arrows(), std::vector{primary});
    EXPECT_EQ(Pointers()[0]->pointTowardsPosition, scenes.GetMarkerPositionByLabel("fight-a"));

    Enter("near far");
    ASSERT_EQ(Arrows(), (std::vector{secondary, secondary}));
    EXPECT_EQ(Pointers()[1]->pointTowardsPosition, scenes.GetMarkerPositionByLabel("to-market"));

    const auto maren = EntityManager::Instance()->CreateCharacter(
        Content::Load<CharacterDef>("Resources/CharacterDefs/Maren"), Vec2(23, 12));
    Enter("talk");
    maren->Owner().SetPosition(Vec2(23, 16));
    game.Step(3);
    ASSERT_EQ(Count(Pointers()), 1);
    EXPECT_LT(Distance(Pointers()[0]->pointTowardsPosition, {23, 16}), 0.5f);
}

TEST_F(ObjectivePointerTest, TheArrowTurnsToItsTargetAndFadesCloseToIt) {
    Enter("near");
    const Ref<ObjectivePointer> pointer = Pointers().at(0);
    const float canvasUnit = Canvas::ScaleFactor() / Camera::Main()->PixelsPerUnit();
    const Vec3 player = StartedGame::Player().Owner().Position();
    for (const auto& [distance, strength] : {std::pair{600.f, 1.f}, {150.f, 0.5f}}) {
        pointer->pointTowardsPosition = player + Vec3(0, (50 + distance) * canvasUnit, 0);
        game.Step();
        EXPECT_NEAR(pointer->Owner().Angle(), 90, 0.5f);
        EXPECT_NEAR(pointer->Owner().LocalScale().x, strength, 0.02f);
        EXPECT_NEAR(pointer->GetComponentInChildren<Image>()->GetColor().a, strength, 0.02f);
    }
}

TEST_F(ObjectivePointerTest, TheObjectiveBannersPaperTurnsSeeThroughOverWhatItPointsToAndItsWordsStay) {
    Enter("near");
    const Ref<ObjectivePointer> pointer = Pointers().at(0);
    SceneObject& banner = *FindOnScreen("Controls/Objective");
    const UI::ObjectiveNotification& objective = *banner.GetComponent<UI::ObjectiveNotification>();
    const Image& paper = *banner.GetComponent<Image>();
    const float solid = paper.GetColor().a;
    banner.GetComponent<UI::ObjectiveNotification>()->Show("Find Tansy", "Talk to the apothecary at the purple stall.");
    game.Run(1);
    const Vec2 underBanner = Camera::Main()->ScreenToWorldPoint(RectTransform::Of(banner).ScreenRect().Center());
    for (const auto& [place, share] : {std::pair(underBanner + Vec2(0, 2), 0.3f),
                                       {underBanner + Vec2(0, -1), 0.3f},
                                       {underBanner + Vec2(0, -8), 1.f}}) {
        pointer->pointTowardsPosition = Vec3(place, 0);
        game.Run(0.5f);
        EXPECT_FLOAT_EQ(paper.GetColor().a, solid * share);
        EXPECT_FLOAT_EQ(CanvasGroup::StateOf(banner).alpha, 1);
        for (const Ref<Text>& words : {objective.Title(), objective.Description()})
            EXPECT_FLOAT_EQ(words->GetColor().a, 1);
    }
}

TEST_F(ObjectivePointerTest, TheArrowGoesRoundThePlayersNameTag) {
    Enter("near");
    const Ref<ObjectivePointer> pointer = Pointers().at(0);
    const Character& player = StartedGame::Player();
    const RectTransform& arrow = RectTransform::Of(pointer->GetComponentInChildren<Image>()->Owner());
    const RectTransform& tag = RectTransform::Of(player.nametag->Owner().Child(0));
    for (int angle = 0; angle < 360; angle += 15) {
        SCOPED_TRACE(angle);
        pointer->pointTowardsPosition =
            player.Owner().Position() + Vec3(DirectionOf(static_cast<float>(angle)) * 8.f, 0);
        game.Step();
        EXPECT_FALSE(arrow.ScreenRect().Overlaps(tag.ScreenRect()));
    }
}

}

}
