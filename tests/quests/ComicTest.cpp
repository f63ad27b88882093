/*
 * Runs comics in a started game and checks their timing, turning, layout, the player's figure in
 * them and the cleared screen afterwards. The fixture adds three small pages to the content for
 * timing tests, while the layout and outfit tests use the shipped pages. A test starts a list of
 * pages as a routine, lets frames pass until the continue button appears, and reads the page
 * instance then on show. The last two tests do without the fixture and judge the opening by the
 * colours of the captured picture.
 */
#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/animation/Tween2D.h"
#include "characters/outfits/CharacterMapResolver.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestGraph.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/comics/ComicPlayerFigure.h"
#include "quests/comics/CutsceneUnit.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Writes a page with three equal panels as JSON. `settings` lands between the braces of
// CutsceneUnit, so it must be comma-separated pairs with no comma at either end; an empty one sets
// nothing.
std::string PageWith(const std::string& settings) {
    const std::string panel = R"({"components": {"Image": {}}, "children": [{"name": "Caption"}]})";
    return R"({"type": "Template", "components": {"CutsceneUnit": {)" + settings + R"(}}, "children": [)" + panel +
           "," + panel + "," + panel + "]}";
}

class Comic : public testing::Test {
protected:
    // As the quest node that plays a comic, which puts the controls away first.
    Comic() { CharacterInputManager::Instance()->AddInputHideRequest(&comics); }

    static Ref<Template> Page(const std::string& name) { return Content::Load<Template>("Templates/Comics/" + name); }

    // The routine runs on the comic system, and its handle tells a test whether the sequence still
    // runs or has ended or been replaced.
    RoutineHandle Start(ComicCutsceneSystem::Pages pages) {
        return comics.StartRoutine(comics.NewStartCutsceneSequence(std::move(pages)));
    }

    // Counts how often the condition is asked and takes 60 times as a second, so one that holds at
    // once gives 1/60 and not 0. Running out of time adds a failure but still returns, and the
    // test goes on.
    float SecondsUntil(const std::function<bool()>& condition) {
        int frames = 0;
        EXPECT_TRUE(game.RunUntil([&] {
            ++frames;
            return condition();
        }));
        return static_cast<float>(frames) / 60;
    }

    float AwaitContinue() {
        return SecondsUntil([this] { return comics.btnContinue->ActiveSelf(); });
    }

    // Good only while a page is up; the instance goes with its page, so the reference must not be
    // kept across a turn.
    CutsceneUnit& Unit() const { return *comics.currentCutsceneInstance->GetComponent<CutsceneUnit>(); }

    // The order of the members counts: `voiced` is read while `game` is built, and `comics` is
    // fetched from the manager that the started game brings up.
    const std::string voiced = R"("revealInterval": 0.1, "revealAudios": ["vo-player-sample{playerVoice}"])";
    StartedGame game{{},
                     {.files = {{"Templates/Comics/Silent.json", PageWith("")},
                                {"Templates/Comics/Voiced.json", PageWith(voiced)},
                                {"Templates/Comics/Hasty.json", PageWith(voiced + R"(, "syncAudio": false)")}}}};
    ComicCutsceneSystem& comics = *UIManager::Instance()->comicCutsceneSystem;
};

TEST_F(Comic, PanelsFadeInOneAfterAnotherWithTheirCaptions) {
    Start({Page("Silent")});
    game.Run(2.75f);
    // At 2.75 s the first panel is fully shown, the second about half and the third not yet.
    const float expected[] = {1, 0.5f, 0};
    for (int index = 0; index < 3; ++index) {
        const Ref<Tween2D> panel = Unit().revealTweens[index];
        EXPECT_NEAR(panel->CurrentAlpha(), expected[index], 0.12f);
        // The caption is the panel's first child, and its alpha must equal the panel's exactly,
        // with no tolerance.
        EXPECT_EQ(CanvasGroup::StateOf(panel->Owner().Child(0)).alpha, panel->CurrentAlpha());
    }
    // The wait is counted from 2.75 s on, so the sum is the length of the whole reveal: some 5.05
    // s more make 7.8.
    EXPECT_NEAR(2.75f + AwaitContinue(), 7.8f, 0.15f);
}

TEST_F(Comic, AVoiceHoldsTheNextPanelOnlyWhenInSync) {
    Start({Page("Voiced")});
    // Both pages have the same panels, interval and voice and differ only in `syncAudio`. In sync,
    // the voice is over when the button comes; otherwise the button comes within a second while
    // the voice still plays.
    EXPECT_GT(AwaitContinue(), 1.5f);
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying("comicAudio"));
    Start({Page("Hasty")});
    EXPECT_LT(AwaitContinue(), 1);
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("comicAudio"));
}

TEST_F(Comic, EachDeviceTurnsOnePageOfTheShippedComicsAndNoCaptionOverflowsNorPanelLiesUnderTheButton) {
    Hands& hands = game.hands;
    Gamepad& pad = hands.PlugInGamepad();
    // Press and page are paired by position, so there must be as many presses here as pages in the
    // sequence below, or the count of endings fails.
    const std::vector<std::function<void()>> presses = {[&] { hands.Tap(Key::Enter); },
                                                        [&] { hands.Tap(pad.buttonSouth); },
                                                        [&] { hands.Click(ScreenPointOf(*comics.btnContinue)); },
                                                        [&] {
                                                            hands.Touch({200, 400});
                                                        },
                                                        [&] { hands.Tap(Key::Z); }};
    int endings = 0;
    comics.OnSequenceEnded.Add(&comics, [&] { ++endings; });
    const RoutineHandle sequence = Start({Page("Opening/Page1"), Page("Opening/Page2"), Page("Caves/Page1"),
                                          Page("Closing/Page1"), Page("Closing/Page2")});
    for (int page = 0; page < Count(presses); ++page) {
        game.Run(1);
        // One second in, the reveal is still going. The index checked after the wait shows that
        // this press turned nothing.
        presses[page]();
        AwaitContinue();
        ASSERT_EQ(comics.currentCutsceneIndex, page) << "a press during the reveal must not count";
        for (const Ref<Text>& words : comics.currentCutsceneInstance->GetComponentsInChildren<Text>())
            EXPECT_LE(words->RenderedSize().y, words->GetRectTransform().Height()) << words->GetText();
        // The button swells by a tenth as it beckons.
        const Rect button = RectTransform::Of(*comics.btnContinue).ScreenRect();
        // A twentieth on either side makes a tenth in all: a button 100 wide reaches 5 further
        // left and right, 110 together.
        const Vec2 swell = Vec2(button.Width(), button.Height()) * 0.05f;
        const Rect reach{button.min - swell, button.max + swell};
        for (const Ref<SceneObject>& panel : comics.currentCutsceneInstance->Children()) {
            EXPECT_FALSE(RectTransform::Of(*panel).ScreenRect().Overlaps(reach))
                << panel->Name() << " on page " << page << " lies under the next button";
        }
        // With the button up, the same press now turns the page, and on the last one ends the
        // sequence.
        presses[page]();
    }
    EXPECT_EQ(endings, 1);
    // The end is announced while the routine is still running; the container's scale is checked
    // only after it has finished.
    EXPECT_TRUE(sequence.IsRunning());
    SecondsUntil([&] { return !sequence.IsRunning(); });
    EXPECT_EQ(comics.container->LocalScale().x, 0);
}

TEST_F(Comic, TheApprenticeIsThePlayerAsTheyAreDressedInEveryPanelWhereTheyStand) {
    // The outfit has to be chosen before a page starts, since the figure is dressed from this
    // data.
    StartedGame::Data().selectedCharacterMaps = {"skin_cocoa",          "eyes_keen_green", "hair_plaits_ginger",
                                                 "facegear_spectacles", "shirt_stripes",   "pants_rolled"};
    const EntityManager::Maps outfit = DataManager::Instance()->GetSelectedCharacterMaps();
    // Six names must give six maps, or the comparison further down could hold for an outfit that
    // lacks a part.
    ASSERT_EQ(outfit.size(), 6u);
    // The panels of a page are listed in the order in which its figures are found, because they
    // are compared by index.
    const std::pair<std::string, std::vector<std::string>> pagesAndPanels[] = {
        {"Opening/Page2", {"Apprentice"}}, {"Closing/Page1", {"Switch"}}, {"Closing/Page2", {"Lens", "Light"}}};
    for (const auto& [page, panels] : pagesAndPanels) {
        SCOPED_TRACE(page);
        Start({Page(page)});
        game.Step(2);
        const auto figures = FindComponents<ComicPlayerFigure>();
        ASSERT_EQ(figures.size(), panels.size());
        std::vector<std::vector<Ref<SpriteRenderer>>> partsOfEach;
        for (int index = 0; index < Count(figures); ++index) {
            const ComicPlayerFigure& figure = *figures[index];
            EXPECT_EQ(figure.Owner().Parent()->Name(), panels[index]);
            ASSERT_TRUE(figure.Rig());
            EXPECT_EQ(figure.Rig()->GetComponentInChildren<CharacterMapResolver>()->characterMaps, outfit);
            partsOfEach.push_back(figure.Rig()->GetComponentsInChildren<SpriteRenderer>());
        }
        // Takes the highest alpha among the parts of all figures, so a value below 0.1 means that
        // no part shows more than that.
        const auto alphaOfParts = [&partsOfEach] {
            float alpha = 0;
            for (const auto& parts : partsOfEach) {
                for (const Ref<SpriteRenderer>& part : parts)
                    alpha = std::max(alpha, part->color.a);
            }
            return alpha;
        };
        EXPECT_LT(alphaOfParts(), 0.1f) << "unseen before its panel";

        AwaitContinue();
        EXPECT_EQ(alphaOfParts(), 1);
        const Camera& camera = *Camera::Main();
        for (int index = 0; index < Count(figures); ++index) {
            const Rect panel = RectTransform::Of(*figures[index]->Owner().Parent()).ScreenRect();
            for (const Ref<SpriteRenderer>& part : partsOfEach[index]) {
                const Rect drawn = part->Bounds();
                // With both corners of its bounds inside the panel's rectangle, no part can stick
                // out of the panel.
                EXPECT_TRUE(panel.Contains(camera.WorldToScreenPoint(drawn.min)) &&
                            panel.Contains(camera.WorldToScreenPoint(drawn.max)))
                    << part->Owner().Path();
            }
        }
        // Held across the page turn on purpose: the reference tests false once the object it names
        // is destroyed.
        const Ref<SceneObject> rig = figures.front()->Rig();
        game.hands.Tap(Key::Enter);
        game.Step(2);
        EXPECT_TRUE(FindComponents<ComicPlayerFigure>().empty());
        EXPECT_FALSE(rig) << "the figure goes with its page";
    }
}

TEST_F(Comic, UnattendedPagesTurnByThemselves) {
    const RoutineHandle sequence = comics.StartRoutine(comics.StartCutsceneSequence({Page("Silent"), Page("Silent")}));
    // Two reveals of about 7.8 s, as measured for this page above, make 15.6 s, which leaves about
    // half a second for all the rest.
    EXPECT_NEAR(SecondsUntil([&] { return !sequence.IsRunning(); }), 16.1f, 0.4f);
    EXPECT_FALSE(comics.currentCutsceneInstance);
}

TEST_F(Comic, OneThatReplacesAnotherStillLeavesTheScreenClear) {
    const RoutineHandle replaced = Start({Page("Silent")});
    game.Run(1);
    // An empty list still takes over from the running sequence. Both routines must then end, with
    // the button and the container put away.
    const RoutineHandle empty = Start({});
    game.Run(1);
    EXPECT_FALSE(replaced.IsRunning());
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_FALSE(comics.btnContinue->ActiveSelf());
    EXPECT_EQ(comics.container->LocalScale().x, 0);
}

TEST(OpeningComic, IsTheFirstThingThatANewGameShows) {
    StartedGame game{{.edit = [](SerializablePlayerData& data) { data.questsAvailable = {"FirstLight"}; }}};
    const ComicCutsceneSystem& comics = *UIManager::Instance()->comicCutsceneSystem;
    const auto paperShare = [&game] {
        const Bitmap picture = game.Capture();
        // Paper is a light cream: a pixel of 240, 220, 170 counts, one of 240, 200, 170 does not,
        // since its green is below 210.
        const auto isPaper = [](const Pixel& pixel) { return pixel.r >= 235 && pixel.g >= 210 && pixel.b >= 160; };
        return static_cast<float>(std::ranges::count_if(picture.pixels, isPaper)) /
               static_cast<float>(picture.pixels.size());
    };
    int frames = 0;
    // Runs until the container gets a size, for 300 frames at most. Up to then every tenth
    // picture, the first included, must be paper almost throughout.
    for (; comics.container->LocalScale().x == 0 && frames < 5 * 60; ++frames) {
        if (frames % 10 == 0) {
            ASSERT_GT(paperShare(), 0.99f) << "the world shows " << frames << " frames after the arrival";
        }
        game.Step();
    }
    ASSERT_GT(frames, 60) << "the opening waits a moment before it starts";
    ASSERT_TRUE(game.RunUntil([&] { return comics.btnContinue->ActiveSelf(); }));
    // The drawn page lowers the share of paper, which tells it from the plain cover before it.
    EXPECT_LT(paperShare(), 0.8f) << "the comic's page shows";
}

TEST(OpeningComic, IsNoCoverOverAGameResumedAfterIt) {
    StartedGame game{{.edit = [](SerializablePlayerData& data) {
        data.questsAvailable = {"FirstLight"};
        data.currentQuest = "FirstLight";
        const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/FirstLight")->Nodes();
        const auto welcome = std::ranges::find_if(nodes, [](const auto& node) { return node->Name() == "welcome"; });
        // The save holds the node's position, so "welcome" is turned into an index; the game then
        // resumes past the comic.
        data.currentQuestNodes = {static_cast<int>(welcome - nodes.begin())};
    }}};
    game.Run(0.2f);
    const Bitmap picture = game.Capture();
    const auto isPaper = [](const Pixel& pixel) { return pixel.r >= 235 && pixel.g >= 210 && pixel.b >= 160; };
    EXPECT_LT(static_cast<float>(std::ranges::count_if(picture.pixels, isPaper)) /
                  static_cast<float>(picture.pixels.size()),
              0.5f)
        << "the workshop is hidden under the opening's cover";
}

}
}
