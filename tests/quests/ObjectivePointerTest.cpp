/*
 * Checks where the quest arrows point, how strongly they show and what on the screen they keep
 * clear of. The fixture starts a game in Quay with two small quests; a test activates nodes of the
 * main one through Enter, or sets pointTowardsPosition by hand, and then steps the game before it
 * looks at the result. The face and figure helpers turn people into screen rectangles that can be
 * compared with the arrow's. Those rectangles hold for the current frame, so they are taken again
 * after each move.
 */
#include "quests/pointers/ObjectivePointer.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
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
         "targetCharacter": "Resources/CharacterDefs/Maren"},
        {"name": "talk-Odile", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
         "targetCharacter": "Resources/CharacterDefs/Odile"},
        {"name": "talk-Pip", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
         "targetCharacter": "Resources/CharacterDefs/Pip"},
        {"name": "talk-Bram", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
         "targetCharacter": "Resources/CharacterDefs/Bram"},
        {"name": "talk-Juno", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
         "targetCharacter": "Resources/CharacterDefs/Juno"},
        {"name": "talk-Tansy", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
         "targetCharacter": "Resources/CharacterDefs/Tansy"}]})"},
              {"Assets/Test/Side.json", R"({"type": "QuestGraph", "questId": "Side", "isSideQuest": true, "nodes": [
        {"name": "start", "type": "QuestStart", "regionDef": "Assets/Regions/Quay", "positionMarker": "garden"}]})"}}};

class ObjectivePointerTest : public testing::Test {
protected:
    static std::vector<Ref<ObjectivePointer>> Pointers() { return FindComponents<ObjectivePointer>(); }
    // Sprite names tell primary and secondary arrows apart; sorting them keeps a comparison free
    // of the order in which the pointers are found.
    static std::vector<std::string> Arrows() {
        std::vector<std::string> names;
        for (const auto& pointer : Pointers())
            names.push_back(pointer->GetComponentInChildren<Image>()->GetSprite()->Name());
        std::ranges::sort(names);
        return names;
    }

    // Takes node names parted by single spaces, so "near far" enters two. The active list is
    // emptied first, without exiting what was in it, so that earlier objectives ask for no arrow.
    // The step at the end lets the pointers catch up.
    void Enter(std::string_view node) {
        const auto quest = Content::Load<QuestGraph>("Assets/Test/Main");
        QuestManager::Instance()->currentQuest = quest;
        QuestManager::Instance()->activeQuestNodes.clear();
        for (const std::string_view name : Split(node, ' '))
            quest->FindNode(name).As<QuestEventNode>()->Enter();
        game.Step();
    }

    // Must stay above scenes: members are initialised in the order they are declared, and that
    // reference is taken from the running game.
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
    // Yard gets no arrow at all, which leaves near as the single, primary one.
    Enter("near abroad");
    ASSERT_EQ(Arrows(), std::vector{primary});
    EXPECT_EQ(Pointers()[0]->pointTowardsPosition, scenes.GetMarkerPositionByLabel("fight-a"));

    // Dunes is reached through an exit of this level, so its arrow goes to the marker to-market.
    // With two objectives to show, both arrows are secondary.
    Enter("near far");
    ASSERT_EQ(Arrows(), (std::vector{secondary, secondary}));
    EXPECT_EQ(Pointers()[1]->pointTowardsPosition, scenes.GetMarkerPositionByLabel("to-market"));

    const auto maren = EntityManager::Instance()->CreateCharacter(
        Content::Load<CharacterDef>("Resources/CharacterDefs/Maren"), Vec2(23, 12));
    Enter("talk");
    // Maren moves four units after the objective was entered, so an arrow that kept her first
    // position would miss the half unit allowed.
    maren->Owner().SetPosition(Vec2(23, 16));
    game.Step(3);
    ASSERT_EQ(Count(Pointers()), 1);
    EXPECT_LT(Distance(Pointers()[0]->pointTowardsPosition, {23, 16}), 0.5f);
}

TEST_F(ObjectivePointerTest, TheArrowTurnsToItsTargetAndFadesCloseToIt) {
    Enter("near");
    const Ref<ObjectivePointer> pointer = Pointers().at(0);
    // World length of one canvas unit: with a scale factor of 2 and 100 pixels per world unit it
    // is 0.02.
    const float canvasUnit = Canvas::ScaleFactor() / Camera::Main()->PixelsPerUnit();
    const Vec3 player = StartedGame::Player().Owner().Position();
    // Strength is expected for the distance beyond the first 50 canvas units: a target 650 units
    // up gives full size and opacity, one 200 units up gives half of both.
    for (const auto& [distance, strength] : {std::pair{600.f, 1.f}, {150.f, 0.5f}}) {
        pointer->pointTowardsPosition = player + Vec3(0, (50 + distance) * canvasUnit, 0);
        game.Step();
        EXPECT_NEAR(pointer->Owner().Angle(), 90, 0.5f);
        EXPECT_NEAR(pointer->Owner().LocalScale().x, strength, 0.02f);
        EXPECT_NEAR(pointer->GetComponentInChildren<Image>()->GetColor().a, strength, 0.02f);
    }
}

/// Where a person must stand for their face to be just where the arrow is.
Vec2 FaceOnArrow(const ObjectivePointer& pointer) {
    // A character's position is taken to be at the feet, so an arrow at world height 8 puts them
    // at 6.5.
    constexpr float feetBelowFace = 1.5f;
    const Vec2 arrow = RectTransform::Of(pointer.GetComponentInChildren<Image>()->Owner()).ScreenRect().Center();
    return Camera::Main()->ScreenToWorldPoint(arrow) - Vec2(0, feetBelowFace);
}

/// The face beneath a person's name tag, on the screen.
Rect FaceOf(const Character& character) {
    // The face is as wide as the tag and reaches 0.8 world units down from its lower edge: at 100
    // pixels per unit, a tag that ends at 500 gives a face from 420 to 500.
    constexpr float faceHeight = 0.8f;
    const Rect tag = character.nametag->ScreenRect();
    return {{tag.min.x, tag.min.y - faceHeight * Camera::Main()->PixelsPerUnit()}, {tag.max.x, tag.min.y}};
}

TEST_F(ObjectivePointerTest, TheArrowGoesRoundTheFaceOfSomeoneBesideThePlayer) {
    Enter("near");
    const Ref<ObjectivePointer> pointer = Pointers().at(0);
    const Character& player = StartedGame::Player();
    const auto tansy = EntityManager::Instance()->CreateCharacter(
        Content::Load<CharacterDef>("Resources/CharacterDefs/Tansy"), player.Owner().Position2D() + Vec2(3, 0));
    const RectTransform& arrow = RectTransform::Of(pointer->GetComponentInChildren<Image>()->Owner());
    for (int angle = 0; angle < 360; angle += 30) {
        SCOPED_TRACE(angle);
        pointer->pointTowardsPosition =
            player.Owner().Position() + Vec3(DirectionOf(static_cast<float>(angle)) * 8.f, 0);
        // Tansy steps aside first, so that the arrow settles where it would be without her. After
        // that FaceOnArrow reads its place, and the second half second gives it time to move off
        // her.
        tansy->Owner().SetPosition(player.Owner().Position2D() + Vec2(3, 0));
        game.Run(0.5f);
        tansy->Owner().SetPosition(FaceOnArrow(*pointer));
        game.Run(0.5f);
        ASSERT_TRUE(tansy->nametag->Owner().ActiveInHierarchy());
        EXPECT_FALSE(arrow.ScreenRect().Overlaps(FaceOf(*tansy)));
    }
}

/// A person as drawn, from the name over their head to their feet, on the screen.
Rect FigureOf(const Character& character) {
    const Camera& camera = *Camera::Main();
    // Grows from the name tag to take in each visible sprite; the shadow and hidden or fully
    // transparent parts would make the figure larger than the person seen.
    Rect figure = character.nametag->ScreenRect();
    for (const Ref<SpriteRenderer>& part : character.Owner().GetComponentsInChildren<SpriteRenderer>()) {
        if (part->Owner().Name() == "shadow" || !part->IsActiveAndEnabled() || part->color.a <= 0)
            continue;
        figure.min = glm::min(figure.min, camera.WorldToScreenPoint(part->Bounds().min));
        figure.max = glm::max(figure.max, camera.WorldToScreenPoint(part->Bounds().max));
    }
    return figure;
}

TEST_F(ObjectivePointerTest, TheArrowIsNeverSeenOnThePersonItLooksFor) {
    for (const std::string name : {"Maren", "Odile", "Pip", "Bram", "Juno", "Tansy"}) {
        SCOPED_TRACE(name);
        const auto person = EntityManager::Instance()->CreateCharacter(
            Content::Load<CharacterDef>("Resources/CharacterDefs/" + name), Vec2(23, 16));
        Enter(name == "Maren" ? "talk" : "talk-" + name);
        game.Run(0.5f);
        const Image& arrow = *Pointers().at(0)->GetComponentInChildren<Image>();
        // Seen here first, so that an opacity of 0 later on comes from the person's place and not
        // from an arrow that never showed.
        EXPECT_GT(arrow.GetColor().a, 0.5f);
        // They walk round the player, close by: wherever the arrow lies on them, face or legs, it is not seen.
        const Vec2 player = StartedGame::Player().Owner().Position2D();
        int onThem = 0;
        // Three rings of 24 places, 15 degrees apart, at distances 1.2, 1.9 and 2.6. Step 30, for
        // one, is 90 degrees at 1.9.
        for (int step = 0; step < 72; ++step) {
            const float angle = static_cast<float>(step % 24) * 15;
            const float distance = 1.2f + static_cast<float>(step / 24) * 0.7f;
            SCOPED_TRACE(fmt::format("{} at {}", distance, angle));
            person->Owner().SetPosition(player + DirectionOf(angle) * distance);
            game.Run(0.5f);
            const bool isOnThem = RectTransform::Of(arrow.Owner()).ScreenRect().Overlaps(FigureOf(*person));
            if (isOnThem) {
                ++onThem;
                EXPECT_EQ(arrow.GetColor().a, 0);
            }
            if ((angle == 0 || angle == 180) && distance > 1.5f) {
                // A step or two to the side, the arrow comes in beside the player and still shows the way.
                EXPECT_FALSE(isOnThem);
                EXPECT_GT(arrow.GetColor().a, 0.3f);
            }
        }
        // Fails if the arrow never lay on the person, as the check for opacity 0 would then not
        // have run.
        EXPECT_GT(onThem, 0);
        DestroyNow(person->Owner());
        game.Step();
    }
}

// The person asked for stands a step beside the player, so the arrow comes in towards the player; a friend who
// stands just where it would come to does not get it on their face.
TEST_F(ObjectivePointerTest, TheArrowThatComesInBesideThePlayerStaysOffAFriendsFace) {
    const Vec2 player = StartedGame::Player().Owner().Position2D();
    const auto maren = EntityManager::Instance()->CreateCharacter(
        Content::Load<CharacterDef>("Resources/CharacterDefs/Maren"), player + Vec2(8, 0));
    const auto tansy = EntityManager::Instance()->CreateCharacter(
        Content::Load<CharacterDef>("Resources/CharacterDefs/Tansy"), player + Vec2(-8, 0));
    Enter("talk");
    const Ref<ObjectivePointer> pointer = Pointers().at(0);
    const Image& arrow = *pointer->GetComponentInChildren<Image>();
    int shown = 0;
    for (int angle = 0; angle < 360; angle += 30) {
        for (const float distance : {1.7f, 2.2f}) {
            SCOPED_TRACE(fmt::format("{} at {}", distance, angle));
            // Tansy goes back out of the way before the arrow is read, or its place could already
            // be one that avoids her.
            tansy->Owner().SetPosition(player + Vec2(-8, 0));
            maren->Owner().SetPosition(player + DirectionOf(static_cast<float>(angle)) * distance);
            game.Run(0.5f);
            if (arrow.GetColor().a <= 0)
                continue;
            ++shown;
            tansy->Owner().SetPosition(FaceOnArrow(*pointer));
            game.Run(0.5f);
            ASSERT_TRUE(tansy->nametag->Owner().ActiveInHierarchy());
            const bool onHerFace = RectTransform::Of(arrow.Owner()).ScreenRect().Overlaps(FaceOf(*tansy));
            // Either way out is accepted: the arrow may move off her face or stay there unseen.
            EXPECT_FALSE(onHerFace && arrow.GetColor().a > 0) << "the arrow shows on Tansy's face";
        }
    }
    // Of the 24 places tried, at least five must show an arrow, or the loop could pass by skipping
    // them.
    EXPECT_GT(shown, 4);
}

TEST_F(ObjectivePointerTest, TheObjectiveBannersPaperTurnsSeeThroughOverWhatItPointsToAndItsWordsStayReadable) {
    Enter("near");
    const Ref<ObjectivePointer> pointer = Pointers().at(0);
    SceneObject& banner = *FindOnScreen("Controls/Objective");
    const UI::ObjectiveNotification& objective = *banner.GetComponent<UI::ObjectiveNotification>();
    const Image& paper = *banner.GetComponent<Image>();
    // Read before the target is put under the banner, as the paper's full opacity; the values
    // checked later are shares of it.
    const float solid = paper.GetColor().a;
    banner.GetComponent<UI::ObjectiveNotification>()->Show("Find Tansy", "Talk to the apothecary at the purple stall.");
    game.Run(1);
    const Vec2 underBanner = Camera::Main()->ScreenToWorldPoint(RectTransform::Of(banner).ScreenRect().Center());
    constexpr float leastPaper = 0.45f;
    const Color paperColor = *Color::FromHex("#fff8e7");
    // The first two targets lie under the banner and the last one 8 units below its centre, clear
    // of it, so the paper must also come back to full strength.
    for (const auto& [place, share] : {std::pair(underBanner + Vec2(0, 2), leastPaper),
                                       {underBanner + Vec2(0, -1), leastPaper},
                                       {underBanner + Vec2(0, -8), 1.f}}) {
        pointer->pointTowardsPosition = Vec3(place, 0);
        // On every frame of the fade the dark words stand whole, each letter ringed in paper, over whatever shows.
        for (int frame = 0; frame < 30; ++frame) {
            game.Step();
            // The small margin allows for rounding: from a solid opacity of 0.8 the paper may fall
            // to 0.36, less 0.0001.
            ASSERT_GE(paper.GetColor().a, solid * leastPaper - 1e-4f);
            // A fade of the whole group would take the words with it, so its opacity has to stay
            // at 1.
            EXPECT_FLOAT_EQ(CanvasGroup::StateOf(banner).alpha, 1);
            for (const Ref<Text>& words : {objective.Title(), objective.Description()}) {
                EXPECT_FLOAT_EQ(words->GetColor().a, 1);
                EXPECT_GT(words->outlineWidth, 0);
                EXPECT_EQ(words->outlineColor, paperColor);
            }
        }
        EXPECT_FLOAT_EQ(paper.GetColor().a, solid * share);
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
        // One step per angle, with no time to settle, so the arrow has to be clear of the tag on
        // the very next frame.
        game.Step();
        EXPECT_FALSE(arrow.ScreenRect().Overlaps(tag.ScreenRect()));
    }
}

}

}
