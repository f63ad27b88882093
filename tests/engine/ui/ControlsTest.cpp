/*
 * Works the UI controls through keys, gamepad, touch and mouse, and checks what they then hold,
 * show and report. UiForm puts up the same form for each of its tests; the later tests describe a
 * layout of their own in JSON and build a Showroom from it. Input goes in through hands, in places
 * followed by game steps so that layout or the cursor can catch up. Results are read from
 * components, highlights, click counts and the selected name.
 */
#include "Showroom.h"

#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/CursorTarget.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/VirtualMouseInput.h"
#include "engine/ui/events/EventTrigger.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Counts how often a button is clicked.
struct Clicks : Object {
    explicit Clicks(Button& button) { button.onClick.Add(this, &Clicks::Count); }
    void Count() { ++count; }

    int count = 0;
};

class UiForm : public testing::Test, public Showroom {
protected:
    UiForm()
        : Showroom(Widget("TextField", "Name", {0, 240}, R"("InputField": {"characterLimit": 6})") + "," +
                   Widget("Toggle", "Music", {0, 120}) + "," + Widget("Slider", "Volume", {0, 0}) + "," +
                   Widget("Button", "Locked", {0, -120}, R"("Button": {"interactable": false})") + "," +
                   Widget("Button", "Done", {0, -240})) {
        // Game time stands still in every form test, so the controls have to answer without it.
        Time::SetScale(0);
    }

    // The end state shared by the three ways to fill in the form: Done was clicked exactly once
    // and shows the selection, whatever was tried on the way.
    void ExpectFilledIn(std::string_view typed, float volume) {
        EXPECT_EQ(name.GetText(), typed);
        EXPECT_FALSE(name.IsEditing());
        EXPECT_TRUE(Get<Toggle>("Music").IsOn());
        EXPECT_NEAR(Get<Slider>("Volume").Value(), volume, 0.01f);
        EXPECT_EQ(done.count, 1);
        EXPECT_TRUE(At("Done/Highlight").ActiveSelf());
        EXPECT_FALSE(At("Volume/Highlight").ActiveSelf());
    }

    // Both members look up widgets, which works because the Showroom base is built before the
    // members are.
    InputField& name = Get<InputField>("Name");
    Clicks done{Get<Button>("Done")};
};

TEST_F(UiForm, ByKeyboard) {
    name.Select();
    // The limit of 6 counts characters, not bytes: "Zoës w" is 6 characters but 7 bytes in UTF-8.
    hands.Type("Zoës wand");
    // Enter ends the typing, S goes down to Music and Z switches it on. DownArrow reaches Volume,
    // RightArrow and D bring it to 0.2, and S passes over Locked to Done, which Enter presses.
    for (const Key key : {Key::Enter, Key::S, Key::Z, Key::DownArrow, Key::RightArrow, Key::D, Key::S, Key::Enter})
        hands.Tap(key);
    ExpectFilledIn("Zoës w", 0.2f);
}

TEST_F(UiForm, ByGamepad) {
    Gamepad& pad = hands.PlugInGamepad();
    name.Select();
    hands.Tap(pad.dpadDown);
    hands.Tap(pad.buttonSouth);
    // The tilt is mostly downward, so it counts as one step down, from Music to Volume. Holding
    // right then repeats until the slider is at its end, 1.
    hands.Flick(pad.leftStick, {0.3f, -0.9f});
    hands.Hold(pad.dpadRight, 3);
    hands.Tap(pad.dpadDown);
    hands.Tap(pad.buttonSouth);
    ExpectFilledIn("", 1);
}

TEST_F(UiForm, ByTouch) {
    hands.Touch(ScreenPointOf("Name"));
    hands.Type("<b>海");
    hands.Touch(ScreenPointOf("Music"));
    // The finger ends far above the track, yet the value follows only how far across it is, 0.75.
    hands.Swipe(ScreenPointOf("Handle"), ScreenPointOf("HandleArea", {0.75f, 3}));
    hands.Touch(ScreenPointOf("Locked"));
    EXPECT_EQ(SelectedName(), "Volume");
    // A press that slides off Done before lifting is no click, so only the touch after it counts.
    hands.Swipe(ScreenPointOf("Done"), {0, 0});
    hands.Touch(ScreenPointOf("Done"));
    ExpectFilledIn("<b>海", 0.75f);
    // Angle brackets stay plain text: four typed characters give four glyphs, where a tag would
    // have left one.
    EXPECT_EQ(Get<Text>("Name/Area/Text").CurrentLayout().glyphs.size(), 4u);
}

TEST_F(UiForm, EditsByCharacterAndRefusesWhatDoesNotBelong) {
    name.SetText("old");
    name.Select();
    hands.Type("añ海b");
    // Typing has replaced "old", which was there when the field was selected. LeftArrow then steps
    // before b, Backspace takes 海, Home goes to the start and Delete takes a.
    for (const Key key : {Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete})
        hands.Tap(key);
    EXPECT_EQ(name.GetText(), "ñb");

    // Zero means no limit, which the sixty letters further down need.
    name.characterLimit = 0;
    // A minus counts only in front, a second point or @ is dropped, and an address takes neither a
    // space nor é.
    const std::tuple<ContentType, std::string, std::string> cases[] = {
        {ContentType::IntegerNumber, "-1-2.x", "-12"},
        {ContentType::DecimalNumber, "1.5.0", "1.50"},
        {ContentType::EmailAddress, "a b@c@é.d", "ab@c.d"}};
    for (const auto& [type, typed, kept] : cases) {
        name.SetText("");
        name.contentType = type;
        hands.Type(typed);
        EXPECT_EQ(name.GetText(), kept);
    }

    hands.Type(std::string(60, 'w'));
    EXPECT_TRUE(RectOf("Name/Area").ContainsScreenPoint(ScreenPointOf("Caret")));
    // Hidden in the middle of typing, the field has to let go of the keyboard, or Z would not
    // reach Done.
    At("Name").SetActive(false);
    Select("Done");
    hands.Tap(Key::Z);
    EXPECT_EQ(done.count, 1) << "the keys work again";
}

TEST_F(UiForm, APressThatMakesTheSelectionDoesNotAlsoSubmitIt) {
    InputActions actions;
    InputAction& talk = *actions.FindAction("PlayerCharacter/ContextAction", true);
    // Z both performs this action and submits. The first tap selects Done through the action and
    // must stop there; the second finds Done already selected and clicks it.
    talk.performed.Add(&done, [this](const InputContext&) { Select("Done"); });
    talk.Enable();
    hands.Tap(Key::Z);
    EXPECT_EQ(done.count, 0);
    hands.Tap(Key::Z);
    EXPECT_EQ(done.count, 1);
}

TEST_F(UiForm, AHiddenControlCanBeSelectedAndLeavesTheSubmitToItsPanel) {
    int panelSubmits = 0;
    root->AddComponent<EventTrigger>()->onSubmit.Add(&done, [&] { ++panelSubmits; });
    At("Done").SetActive(false);
    // A hidden button can hold the selection but not be clicked, so Enter goes up to the trigger
    // on root. Once shown, Done takes the submit itself and the panel's count stays at 1.
    Select("Done");
    hands.Tap(Key::Enter);
    At("Done").SetActive(true);
    EXPECT_TRUE(At("Done/Highlight").ActiveInHierarchy());
    hands.Tap(Key::Enter);
    EXPECT_EQ(panelSubmits, 1);
    EXPECT_EQ(done.count, 1);

    // The selection may also change while the whole panel is hidden; the highlights must be right
    // when it returns.
    root->SetActive(false);
    Select("Music");
    root->SetActive(true);
    EXPECT_FALSE(At("Done/Highlight").ActiveInHierarchy());
    EXPECT_TRUE(At("Music/Highlight").ActiveInHierarchy());
}

TEST_F(UiForm, ALockedGroupHearsNothingAndShowsNoSelection) {
    Select("Done");
    // One group at the root locks the controls below it, and Done loses its highlight although it
    // was selected before the lock.
    root->AddComponent<CanvasGroup>()->SetInteractable(false);
    hands.Tap(Key::Enter);
    hands.Click(ScreenPointOf("Done"));
    hands.Click(ScreenPointOf("Music"));
    EXPECT_EQ(done.count, 0);
    EXPECT_FALSE(Get<Toggle>("Music").IsOn());
    EXPECT_FALSE(At("Done/Highlight").ActiveSelf());
}

TEST_F(UiForm, TheSoftwareCursorPointsAndClicksInPlaceOfNavigation) {
    Gamepad& pad = hands.PlugInGamepad();
    Select("Music");
    const Ref<VirtualMouseInput> cursor = root->AddComponent<VirtualMouseInput>();
    hands.Tilt(pad.leftStick, {0, -1});
    ASSERT_TRUE(game.RunUntil([&] { return cursor->Device().CursorPosition().y < ScreenPointOf("Done").y + 20; }));
    hands.Tilt(pad.leftStick, {0, 0});
    // With the cursor in use the stick leaves the selection alone, and the button clicks what lies
    // under the cursor: Music is still selected, yet it is not toggled.
    EXPECT_EQ(SelectedName(), "Music");
    hands.Tap(pad.buttonSouth);
    game.Step(2);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(Get<Toggle>("Music").IsOn());
}

TEST(UiControls, TheSoftwareCursorKeepsToTheTargetItJumpedToAsThatMoves) {
    const auto target = [](std::string_view name, float x) {
        return Widget("Button", name, {x, 0}, R"("CursorTarget": {})");
    };
    Showroom room(target("Far", -900) + "," + target("Near", -300));
    Gamepad& pad = room.hands.PlugInGamepad();
    const Ref<VirtualMouseInput> cursor = room.root->AddComponent<VirtualMouseInput>();
    room.game.Step();
    const auto flickLeft = [&] {
        room.hands.Flick(pad.leftStick, {-1, 0});
        room.game.Step();
    };
    flickLeft();
    ASSERT_TRUE(Near(cursor->Device().CursorPosition(), ScreenPointOf("Near"), 1));
    // It drifts along the way, off where the cursor was put, as places do when the camera pans.
    room.RectOf("Near").SetAnchoredPosition({-500, 0});
    room.game.Step();
    EXPECT_TRUE(Near(cursor->Device().CursorPosition(), ScreenPointOf("Near"), 1));
    // This jump starts from Near's new place at -500 and goes on to Far at -900.
    flickLeft();
    EXPECT_TRUE(Near(cursor->Device().CursorPosition(), ScreenPointOf("Far"), 1));
    // Once pressed, what moves off goes without the cursor, as a swapped piece or a pouring bottle does: the next
    // arrow leads on from where the player pressed.
    const Vec2 pressedAt = cursor->Device().CursorPosition();
    room.hands.Tap(pad.buttonSouth);
    room.game.Step();
    room.RectOf("Far").SetAnchoredPosition({-100, 0});
    room.game.Step(2);
    EXPECT_TRUE(Near(cursor->Device().CursorPosition(), pressedAt, 1));
}

TEST(UiControls, NavigationKeepsToThePopupAndFollowsNamedNeighbours) {
    Showroom room(Widget("Button", "Beneath", {0, -200}) + R"(, {"name": "Backdrop", "components": {"Image": {}}},)" +
                  Widget("Button", "Yes", {-220, 0}, R"("Button": {"selectOnLeft": "No"})") + "," +
                  Widget("Button", "No", {220, 0}) + "," + Widget("IconButton", "Close", {500, 300}));
    room.Select("Yes");
    // Each step starts where the last one ended. Down from Yes stays put because Backdrop covers
    // Beneath, and left leads to No, which lies to the right, because selectOnLeft names it.
    const std::pair<Key, std::string> steps[] = {{Key::DownArrow, "Yes"},
                                                 {Key::LeftArrow, "No"},
                                                 {Key::UpArrow, "Close"},
                                                 {Key::DownArrow, "No"},
                                                 {Key::LeftArrow, "Yes"}};
    for (const auto& [key, expected] : steps) {
        room.hands.Tap(key);
        EXPECT_EQ(SelectedName(), expected);
    }
    room.At("Backdrop").SetActive(false);
    room.hands.Tap(Key::DownArrow);
    EXPECT_EQ(SelectedName(), "Beneath");
}

TEST(UiControls, OneToggleOfAGroupStaysOn) {
    Showroom room(R"({"name": "Tabs", "components": {"ToggleGroup": {}}},)" +
                  Widget("Toggle", "A", {0, 100}, R"("Toggle": {"group": "Tabs", "isOn": true})") + "," +
                  Widget("Toggle", "B", {0, -100}, R"("Toggle": {"group": "Tabs"})"));
    std::string heard;
    for (const std::string name : {"A", "B"})
        room.Get<Toggle>(name).onValueChanged.Add(room.root.Get(),
                                                  [&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
    // Switching B on switches A off, and A's notice comes first. The second click changes nothing,
    // so nothing is heard.
    room.hands.Click(ScreenPointOf("B"));
    room.hands.Click(ScreenPointOf("B"));
    EXPECT_EQ(heard, "A-B+");
}

TEST(UiControls, AListScrollsWithinItsEndsWithoutClickingItsRows) {
    Showroom room(Widget("ScrollView", "List", {0, 0}));
    RectTransform& content = room.RectOf("List/Viewport/Content");
    for (int row = 0; row < 10; ++row)
        Instantiate(Content::Load<Template>("Templates/UI/Button"), content.Owner())
            ->SetName(fmt::format("Row{}", row));
    // The new rows need a step to be laid out before their screen points can be used.
    room.game.Step();
    const Clicks clicks(*FindOnScreen("Row2")->GetComponent<Button>());

    // The swipe starts and ends on rows but moves the list by about 120, so it is a scroll and
    // Row2 gets no click.
    room.hands.Swipe(ScreenPointOf("Row2"), ScreenPointOf("Row1"));
    const float released = content.Owner().LocalPosition().y;
    room.game.Run(2);
    EXPECT_EQ(clicks.count, 0);
    EXPECT_NEAR(released, 120, 15);
    EXPECT_GT(content.Owner().LocalPosition().y, released + 50) << "a flick glides on";

    room.hands.MoveMouse(ScreenPointOf("List"));
    // This is far more than the list has scrolled, so it stops at its upper end, 0.
    room.hands.Scroll(50);
    EXPECT_NEAR(content.Owner().LocalPosition().y, 0, 0.01f);

    // The selection runs down to the last row, and the list must scroll along to keep it in view.
    room.hands.Hold(Key::DownArrow, 3);
    EXPECT_EQ(SelectedName(), "Row9");
    EXPECT_TRUE(room.RectOf("List").ContainsScreenPoint(ScreenPointOf("Row9", {0, 0})));
}

TEST(UiControls, DragNoticesComeInOrderAndAButtonMayDestroyItself) {
    Showroom room(R"({"name": "Jar", "components": {"RectTransform": {}, "Image": {}, "DragTrigger": {}}},
        {"name": "Table", "components": {"RectTransform": {"position": [300, 0]}, "Image": {}, "DragTrigger": {}}},)" +
                  Widget("Button", "Once", {0, 300}));
    std::string heard;
    // A word is added only if it is not already the last one, so a run of drag notices is noted
    // once, while a drag after the drop would show up again.
    const auto note = [&](Event<PointerEventData>& event, std::string word) {
        event.Add(room.root.Get(), [&heard, word](PointerEventData) { heard += heard.ends_with(word) ? "" : word; });
    };
    DragTrigger& jar = room.Get<DragTrigger>("Jar");
    note(jar.onBeginDrag, "begin ");
    note(jar.onDrag, "drag ");
    note(jar.onEndDrag, "end");
    note(room.Get<DragTrigger>("Table").onDrop, "drop ");
    room.hands.Click(ScreenPointOf("Jar"));
    room.hands.Drag(ScreenPointOf("Jar"), ScreenPointOf("Table"));
    EXPECT_EQ(heard, "begin drag drop end");

    // The button goes away inside its own click, so the mouse move and the key that follow must
    // cope with its absence.
    room.Get<Button>("Once").onClick.Add(room.root.Get(), [&] { DestroyNow(room.At("Once")); });
    room.hands.Click(ScreenPointOf("Once"));
    room.hands.MoveMouse({0, 0});
    room.hands.Tap(Key::Enter);
    EXPECT_EQ(SelectedName(), "");
}

TEST(UiControls, TwoThumbsWorkTheOnScreenPadUntilItIsLocked) {
    Showroom room(R"({"name": "Hud", "components": {"CanvasGroup": {}}, "children": [
        {"name": "Stick", "components": {"RectTransform": {"position": [-600, 0]}, "Image": {},
            "OnScreenStick": {"controlPath": "<Gamepad>/leftStick"}}},
        {"name": "Act", "components": {"RectTransform": {"position": [600, 0]}, "Image": {},
            "OnScreenButton": {"controlPath": "<Gamepad>/buttonWest"}}}]})");
    Gamepad& pad = room.hands.PlugInGamepad();
    const Vec2 rest = ScreenPointOf("Stick");
    // The second call moves finger 0 up by 200, which gives full tilt, while finger 1 holds Act.
    // Neither finger is lifted again.
    room.hands.PutFinger(rest, 0);
    room.hands.PutFinger(rest + Vec2(0, 200), 0);
    room.hands.PutFinger(ScreenPointOf("Act"), 1);
    room.game.Step();
    EXPECT_TRUE(Near(pad.leftStick.Value(), {0, 1}));
    EXPECT_TRUE(pad.buttonWest.IsPressed());

    // Locking releases both controls although the fingers are still down, and the stick's picture
    // goes back to where it rested.
    room.Get<CanvasGroup>("Hud").SetInteractable(false);
    room.game.Step(2);
    EXPECT_TRUE(Near(pad.leftStick.Value(), {0, 0}));
    EXPECT_FALSE(pad.buttonWest.IsPressed());
    EXPECT_TRUE(Near(ScreenPointOf("Stick"), rest));
}

}
}
