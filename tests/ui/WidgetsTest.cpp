/*
 * Builds small canvases from JSON text, spawns them and checks single widgets as game time passes.
 * The expected values are mostly sampled just before and after the moment of a change, so the run
 * lengths belong to the checks and must change together with the widgets' timings. Some tests use
 * a bare headless game and others a started one, depending on whether the widget is to find the
 * game's managers.
 */
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/framework/InputFieldElement.h"
#include "ui/framework/Slideshow.h"
#include "ui/widgets/DinamicQuestModal.h"
#include "ui/widgets/NotificationUI.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Wraps the children in a canvas under the path that the tests spawn as "Templates/Test". The
// argument is the inside of a JSON array: objects separated by commas, without the brackets.
GameSetup WithCanvas(const std::string& children) {
    return {.files = {{"Templates/Test.json",
                       R"({"type": "Template", "template": "Templates/UI/Canvas", "children": [)" + children + "]}"}}};
}

TEST(Widgets, ASlideshowWithoutALoopEndsOnItsFirstImage) {
    HeadlessGame game(WithCanvas(R"(
        {"name": "A", "components": {"Image": {}, "Slideshow": {"_loop": false, "_randomOrder": false, "Images": ["A", "B", "C"]}}},
        {"name": "B", "components": {"Image": {}}}, {"name": "C", "components": {"Image": {}}})"));
    const auto& images = game.Spawn("Templates/Test")->GetComponentInChildren<Behaviors::Slideshow>()->Images;
    game.Run(2);
    // Samples at 2, 7, 12, 17 and 22 seconds. The last one decides: a looping show would have
    // moved on to the second image by then, while this one stays on the first.
    for (const int shown : {0, 1, 2, 0, 0}) {
        for (int index = 0; index < Count(images); ++index)
            EXPECT_EQ(images[index]->Tint().a, index == shown ? 1 : 0);
        game.Run(5);
    }
}

TEST(Widgets, ASelfSizingPanelFollowsItsTextWithinBoundsAlongItsOwnAxes) {
    HeadlessGame game(WithCanvas(R"({"name": "Panel", "components": {"RectTransform": {"size": [10, 77]}, "Text": {},
        "DinamicQuestModal": {"text": ".", "padding": [20, 20], "minSize": [100, 0], "maxSize": [300, 900], "controlAxes": "Horizontal"}}})"));
    const auto panel = game.Spawn("Templates/Test")->GetComponentInChildren<DinamicQuestModal>();
    const RectTransform& rect = RectTransform::Of(panel->Owner());
    game.Step();
    // The text is narrower than the least width of 100, so the panel is 100 plus 20 of padding.
    // The height keeps its 77 because only the horizontal axis is controlled.
    EXPECT_EQ(rect.Size(), Vec2(120, 77));
    panel->text->SetText("A line that is far too long for the room that it has been given");
    game.Step();
    EXPECT_GT(rect.Width(), 200);
    // The greatest width applies to the text as well, with the padding added after it: 300 + 20 =
    // 320.
    EXPECT_LE(rect.Width(), 320);
    EXPECT_EQ(rect.Height(), 77);
}

TEST(Widgets, ANotificationHidesItselfOnceUnlessItHasNoCooldown) {
    StartedGame game({}, WithCanvas(R"({"name": "Note", "components": {"Tween2D": {}, "NotificationUI": {}}})"));
    const auto note = game.Spawn("Templates/Test")->GetComponentInChildren<NotificationUI>();
    int hidings = 0;
    note->onHidden.Add(note.Get(), [&] { ++hidings; });
    note->Show();
    game.Run(9.9f);
    EXPECT_EQ(hidings, 0);
    game.Run(0.2f);
    // The note closed itself between 9.9 and 10.1 seconds, so this call finds it hidden already
    // and must not report a second hiding.
    note->Hide();
    EXPECT_EQ(hidings, 1);
    // Zero turns closing by itself off, so after 11 seconds the count is still one.
    note->autoCloseCooldown = 0;
    note->Show();
    game.Run(11);
    EXPECT_EQ(hidings, 1);
}

TEST(Widgets, ANotificationWithoutATweenOrAnAudioManagerStillClosesByItself) {
    // Neither a tween nor a started game's managers are present here, so the closing must not wait
    // for either.
    HeadlessGame game(WithCanvas(R"({"name": "Note", "components": {"NotificationUI": {"autoCloseCooldown": 2}}})"));
    const auto note = game.Spawn("Templates/Test")->GetComponentInChildren<NotificationUI>();
    int hidings = 0;
    note->onHidden.Add(note.Get(), [&] { ++hidings; });
    note->Show();
    game.Run(2.2f);
    EXPECT_EQ(hidings, 1);
}

TEST(Widgets, AWrappedFieldIsEnteredBySubmitAndLeftBySubmitOrCancel) {
    StartedGame game(
        {},
        WithCanvas(
            R"({"name": "Wrapper", "components": {"RectTransform": {}, "InputFieldElement": {"_inputField": "./Field"}},
        "children": [{"name": "Field", "template": "Templates/UI/TextField", "components": {"InputField": {"navigation": "None"}}}]})"));
    const auto wrapper = game.Spawn("Templates/Test")->GetComponentInChildren<UI::InputFieldElement>();
    // Switches to the interface's action map, so that Enter and Escape arrive as submit and cancel
    // and not as keys of the game in play.
    wrapper->InputService()->SetCurrentActionMap(wrapper->InputService()->Controls().UI());
    wrapper->Select();
    // Each turn ends with the wrapper selected again, which is also what the next turn needs to
    // begin.
    for (const Key leave : {Key::Enter, Key::Escape}) {
        game.hands.Tap(Key::Enter);
        EXPECT_TRUE(wrapper->InputField()->IsEditing());
        game.hands.Tap(leave);
        game.Step();
        EXPECT_EQ(SelectedName(), "Wrapper");
    }
}

}
}
