/*
 * Drives the dialogue box with simulated devices and checks typing, answers, voice, portrait and
 * framing. The fixture gathers the answers from both of the box's events into one list, in which
 * -1 stands for a confirmed line and 1 upwards for a choice. A test sets a line with Say, lets
 * frames pass until the typing or the buttons have reached the wanted state, presses, and compares
 * the list. Answers pile up over several lines unless a test clears them.
 */
#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/animation/Tween2D.h"
#include "characters/entities/Character.h"
#include "engine/animation/Animator.h"
#include "engine/core/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "quests/dialogue/DialogueSystem.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Long enough that a test can still act in the middle of the typing, some tenths of a second after
// it began.
const std::string longLine = "The tide waits for nobody, and neither does my soup. Mind the third stair on the way up!";

Ref<CharacterDef> Def(const std::string& name) {
    return Content::Load<CharacterDef>("Resources/CharacterDefs/" + name);
}

class Dialogue : public testing::Test {
protected:
    // Hides the controls before a line opens, then listens to both events with one function, so a
    // test sees the order and number of answers at once.
    Dialogue() {
        CharacterInputManager::Instance()->AddInputHideRequest(&box);
        const auto note = [this](int answer) { answers.push_back(answer); };
        box.onDialogueSkipped.Add(&box, note);
        box.onDialogueChoiceSelected.Add(&box, note);
    }

    // Speaker, text and choices are set before the start. An empty `who` clears the speaker, and
    // leaving out the choices drops those of the line before.
    void Say(const std::string& who, const std::string& text, std::vector<std::string> choices = {}) {
        box.speaker = who.empty() ? Ref<CharacterDef>() : Def(who);
        box.typeWriter->targetString = text;
        box.choices = std::move(choices);
        box.StartDialogue();
    }

    /// Until the box stands still with its line half typed.
    bool AwaitTyping() {
        // The three conditions together rule out a label still empty, a line already whole and a
        // box still sliding, so a press on a screen point meets a box at rest.
        return game.RunUntil([this] {
            return !Shown().empty() && box.typeWriter->isTypeWriting && !box.dialogueTween->IsTweenPlaying();
        });
    }

    /// Each text that the label shows on the way to the whole line.
    std::vector<std::string> TypedSteps(const std::string& text) {
        Say("Odile", text);
        std::vector<std::string> steps;
        // The condition gathers what the label shows each time it is asked. The confirm button
        // comes up once the line is whole, so the last step is the finished text.
        EXPECT_TRUE(game.RunUntil([&] {
            AddUnique(steps, Shown());
            return box.confirmationButton->Owner().ActiveSelf();
        }));
        return steps;
    }

    std::string Shown() const { return box.typeWriter->GetComponent<Text>()->GetText(); }

    // `game` has to come first: `hands` is a part of it, and `box` is fetched from the manager
    // that it brings up.
    StartedGame game;
    Hands& hands = game.hands;
    DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
    std::vector<int> answers;
};

TEST_F(Dialogue, OnEveryDeviceOnePressFinishesTheTypingAndTheNextConfirms) {
    Gamepad& pad = hands.PlugInGamepad();
    const std::map<std::string, std::function<void()>> presses = {
        {"Keyboard", [&] { hands.Tap(Key::Enter); }},
        {"Gamepad", [&] { hands.Tap(pad.buttonSouth); }},
        {"mouse", [&] { hands.Click(ScreenPointOf("Box/Line")); }},
        {"touch", [&] { hands.Touch(ScreenPointOf("Box/Line")); }},
    };
    auto& input = *CharacterInputManager::Instance()->InputService();
    for (const auto& [device, press] : presses) {
        SCOPED_TRACE(device);
        // The devices share one list, so the answer of the one before has to go first.
        answers.clear();
        Say("Odile", longLine);
        ASSERT_TRUE(AwaitTyping());
        // The open box puts the interface's action map in use; the check after hiding makes sure
        // that the player's own map comes back.
        EXPECT_EQ(input.CurrentActionMap(), input.Controls().UI().Get());
        press();
        // The first press only completes the line and sends no answer; the second one sends -1.
        EXPECT_EQ(Shown(), longLine);
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_EQ(box.confirmationButton->GetImage()->GetSprite(), input.CurrentButtonIcons()->Confirm().primary);
        press();
        EXPECT_THAT(answers, ElementsAre(-1));

        box.Hide();
        EXPECT_FALSE(box.rig);
        EXPECT_EQ(input.CurrentActionMap(), input.Controls().PlayerCharacter().Get());
    }
}

TEST_F(Dialogue, APressThatBeganBeforeTheLineNeitherHurriesNorSkipsIt) {
    // Takes back the request made by the fixture, so that the button goes down while the controls
    // are not hidden.
    CharacterInputManager::Instance()->RemoveInputHideRequest(&box);
    Gamepad& pad = hands.PlugInGamepad();
    const std::map<std::string, std::pair<std::function<void()>, std::function<void()>>> presses = {
        {"Keyboard", {[&] { hands.Press(Key::Z); }, [&] { hands.Release(Key::Z); }}},
        {"Gamepad", {[&] { hands.Press(pad.buttonSouth); }, [&] { hands.Release(pad.buttonSouth); }}},
    };
    for (const auto& [device, press] : presses) {
        SCOPED_TRACE(device);
        answers.clear();
        press.first();
        game.Run(0.3f);
        Say("Odile", longLine);
        ASSERT_TRUE(AwaitTyping());
        // The button was pressed before the line began and is let go in the middle of the typing.
        // Neither the holding nor the release may complete the line, nor confirm it once it is
        // whole.
        press.second();
        game.Run(0.2f);
        EXPECT_NE(Shown(), longLine);
        ASSERT_TRUE(game.RunUntil([this] { return box.confirmationButton->Owner().ActiveSelf(); }));
        game.Run(0.5f);
        EXPECT_THAT(answers, IsEmpty());
        // A press begun after the line is whole counts again, and exactly once.
        press.first();
        press.second();
        EXPECT_THAT(answers, ElementsAre(-1));
        box.Hide();
    }
}

TEST_F(Dialogue, ChoicesAnswerOnceAndOnlyAfterTheTyping) {
    Say("Pip", longLine, {"Herring", "Sprats", "Cake"});
    ASSERT_TRUE(AwaitTyping());
    // Enter completes the line but answers nothing, and the confirm button stays away because the
    // line has choices.
    hands.Tap(Key::Enter);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(box.confirmationButton->Owner().ActiveSelf());
    game.Run(0.5f);
    EXPECT_EQ(SelectedName(), "Choice1");
    hands.Tap(Key::DownArrow);
    // The first Enter answers with the second choice; the next one must add nothing to the list.
    hands.Tap(Key::Enter);
    hands.Tap(Key::Enter);
    EXPECT_THAT(answers, ElementsAre(2));

    Say("Pip", "And to drink?", {"Tea", "Cocoa", "Rain", "Soup"});
    game.Run(1);
    hands.Touch(ScreenPointOf("Soup"));
    // The list was not cleared, so the 2 from the first question still stands before the 4.
    EXPECT_THAT(answers, ElementsAre(2, 4));
}

TEST_F(Dialogue, TheAnswerUnderTheMouseLightsAndTheKeysGoOnFromIt) {
    Say("Pip", "Which way?", {"Left", "Right", "Home"});
    game.Run(1);
    ASSERT_EQ(SelectedName(), "Choice1");
    hands.MoveMouse(ScreenPointOf("Home"));
    game.Step(2);
    EXPECT_EQ(SelectedName(), "Choice3");
    // Names count from 1 and the list from 0, so Choice3 is `choiceButtons[2]`.
    EXPECT_TRUE(box.choiceButtons[2]->Find("Highlight")->ActiveSelf());
    EXPECT_FALSE(box.choiceButtons[0]->Find("Highlight")->ActiveSelf());
    hands.Tap(Key::UpArrow);
    // Up leads from the third answer, where the mouse is, to the second; the keys do not go back
    // to the first.
    EXPECT_EQ(SelectedName(), "Choice2");

    // The next line's answers come up under a mouse that rests there.
    hands.Tap(Key::Enter);
    Say("Pip", "Sure?", {"Yes", "No", "Maybe"});
    game.Run(1);
    EXPECT_EQ(SelectedName(), "Choice3");

    // And under a mouse that came to rest there while no answers showed.
    const Vec2 second = ScreenPointOf("No");
    hands.Tap(Key::Enter);
    Say("Pip", "Off we go.");
    game.Run(1);
    // `second` was measured while the former answers still showed. The mouse comes to rest there
    // with no answers up, so the next ones appear beneath it without another move.
    hands.MoveMouse(second + Vec2(0, 200));
    hands.MoveMouse(second);
    game.Step(2);
    Say("Pip", "Really?", {"Yes", "No", "Maybe"});
    game.Run(1);
    EXPECT_EQ(SelectedName(), "Choice2");
    EXPECT_TRUE(box.choiceButtons[1]->Find("Highlight")->ActiveSelf());
}

TEST_F(Dialogue, TheBoxIsNeverSeenWithoutItsLine) {
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    const auto boxIsSeen = [this, &screen] {
        // Even a sliver of the box on the screen counts as seen.
        return screen.Overlaps(RectTransform::Of(*box.typeWriter->Owner().Parent()).ScreenRect());
    };
    // As it slides up, and when a second line follows the first in the open box.
    for (const char* line : {"Ahoy!", "Mind the stairs."}) {
        Say("Maren", line);
        int framesSeen = 0;
        for (int frame = 0; frame < 30; ++frame) {
            // Reads as: if the box is seen, its line must not be empty. Frames with the box off
            // the screen pass.
            EXPECT_TRUE(!boxIsSeen() || !Shown().empty()) << line << ", frame " << frame;
            framesSeen += boxIsSeen() ? 1 : 0;
            game.Step();
        }
        // Without this the loop would also pass if the box never came up.
        EXPECT_GT(framesSeen, 0) << line;
    }
}

TEST_F(Dialogue, TypesWholeCharactersAndListedTagsInOneStep) {
    for (const std::string& step : TypedSteps("Déjà vu… ünd crème brûlée"))
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(step)), step);
    for (const std::string& step : TypedSteps("Find the <b>great glass lens</b> at once"))
        EXPECT_EQ(step.find('<') != step.npos, step.find("</b>") != step.npos) << step;

    const std::vector<std::string> unclosed = TypedSteps("<b>Never closed, and cut off <");
    // A tag without its end is typed as plain text, so the line takes many steps and still ends
    // whole.
    EXPECT_GT(unclosed.size(), 10u);
    EXPECT_EQ(unclosed.back(), "<b>Never closed, and cut off <");
}

TEST_F(Dialogue, ThePlayerSpeaksByNameInTheChosenVoiceUntilItEnds) {
    game.Data().playerName = "Wren";
    game.Data().playerVoice = "Mellow";
    box.voiceAudio = "vo-player-sample";
    Say("Player", "<Player>, <Player>, <player>");
    game.Run(0.9f);
    // Both "<Player>" marks become the chosen name, while the one in small letters stays, so the
    // match heeds case.
    EXPECT_EQ(Shown(), "Wren, Wren, <player>");
    EXPECT_EQ(box.characterNameText->GetText(), "Wren");
    const Ref<Animator> face = box.rig->GetComponentInChildren<Animator>();
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("voice"));
    EXPECT_EQ(face->LayerWeight(1), 1);
    // After 0.9 s the text is whole but the voice still plays. Fast forward must also silence it
    // and take the weight of the face's layer 1 back to 0.
    box.FastForwardDialogue();
    EXPECT_FALSE(AudioManager::Instance()->IsPlaying("voice"));
    EXPECT_EQ(face->LayerWeight(1), 0);
}

TEST_F(Dialogue, ThePortraitLastsUntilTheSpeakerOrTheSilhouetteChanges) {
    Say("Odile", "One");
    const Ref<SceneObject> first = box.rig;
    Say("Odile", "Two");
    Say("", "Nobody says this");
    // The reference would test false if the rig had been rebuilt. It outlives a second line by the
    // same speaker and one without a speaker.
    EXPECT_TRUE(first);
    EXPECT_EQ(box.characterNameText->GetText(), "");

    // The speaker stays the same, so the new rig expected below can come only from the change to a
    // silhouette.
    box.AddSilhouetteDef(Def("Odile"));
    Say("Odile", "Guess who");
    game.Run(1);
    EXPECT_FALSE(first);
    // Inactive parts are included, since one that is switched on later would otherwise show its
    // colours.
    for (const Ref<SpriteRenderer>& part : box.rig->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        EXPECT_EQ(part->color, Color::Black()) << part->Owner().Path();

    Say("Pip", "Me!");
    EXPECT_EQ(box.rig->Name(), "PipRig");
}

TEST_F(Dialogue, BystandersFaceTheSpeakerUnlessTheyIgnoreSpeakers) {
    const Vec2 player = game.Player().Owner().Position2D();
    // Both stand to the right of the player, so turning to the speaker means facing left, a
    // negative scale in x. Juno, who ignores speakers, keeps the positive one.
    const Ref<Character> bram = EntityManager::Instance()->CreateCharacter(Def("Bram"), player + Vec2(2, 0));
    const Ref<Character> juno = EntityManager::Instance()->CreateCharacter(Def("Juno"), player + Vec2(4, 0));
    game.Step(2);
    box.AddSpeakerIgnorer(Def("Juno"));
    Say("Player", "Over here!");
    game.Run(0.5f);
    EXPECT_LT(bram->Owner().LocalScale().x, 0);
    EXPECT_GT(juno->Owner().LocalScale().x, 0);
}

TEST(DialogueFraming, ShowsTheWholeGroupAboveTheBox) {
    StartedGame game({.region = "Quay", .marker = "pier-head"});
    DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
    const Vec2 player = game.Player().Owner().Position2D();
    // The group is spread 6 units up and 4 to the right, with one standing lower than the player,
    // so the view has to fit more than the speaker.
    const std::vector<Ref<Character>> group = {
        game.Player(),
        EntityManager::Instance()->CreateCharacter(Def("Bram"), player + Vec2(0, 6)),
        EntityManager::Instance()->CreateCharacter(Def("Juno"), player + Vec2(4, -1)),
    };
    game.Step(2);
    box.speaker = Def("Bram");
    box.typeWriter->targetString = "Mind the nets.";
    box.StartDialogue();
    game.Run(2);

    // Screen heights grow upwards, so the higher of the name plate's and the box's top edges is
    // what the feet must clear.
    const float boxTop = std::max(RectTransform::Of(*FindOnScreen("Box/Name")).ScreenRect().max.y,
                                  RectTransform::Of(*FindOnScreen("Panel/Box")).ScreenRect().max.y);
    for (const Ref<Character>& character : group) {
        SCOPED_TRACE(character->characterDef->Name());
        const Vec2 feet = Camera::Main()->WorldToScreenPoint(character->Owner().Position2D());
        // A point two units above the feet stands for the head.
        const Vec2 head = Camera::Main()->WorldToScreenPoint(character->Owner().Position2D() + Vec2(0, 2));
        EXPECT_GT(feet.y, boxTop);
        EXPECT_LT(head.y, Screen::Size().y);
        EXPECT_GT(feet.x, 0);
        EXPECT_LT(feet.x, Screen::Size().x);
    }
}

TEST_F(Dialogue, HiddenWhileOpeningItStaysShutAndOpensAgain) {
    Say("Odile", longLine);
    game.Step(3);
    // Three frames in, the box is still on its way up. After a second its text must be gone and
    // its top edge no more than half a pixel above the bottom of the screen.
    box.Hide();
    game.Run(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_LE(FindOnScreen("Dialogue/Panel")->GetComponent<RectTransform>()->ScreenRect().max.y, 0.5f);
    // A line typed to its end shows that the broken-off opening left nothing behind that blocks
    // the next.
    EXPECT_EQ(TypedSteps("Again").back(), "Again");
}

}
}
