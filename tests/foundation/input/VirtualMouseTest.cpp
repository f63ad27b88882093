/*
 * Drives the on-screen cursor with a simulated gamepad and checks what reaches the input service.
 * Callbacks on the service's events record the pointed position, the clicks and the releases, so
 * they are added before the cursor is enabled and the stick moves. The same pad then covers hiding
 * the cursor in the middle of a press.
 */
#include "foundation/input/VirtualMouse.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "support/Hands.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

TEST(VirtualMouse, AGamepadPointsAndClicksWithItAndStaysTheCurrentDevice) {
    HeadlessGame game({.files = {{"Page.json", R"({"type": "Template", "components": {"Canvas": {}},
        "children": [{"name": "Mouse", "template": "Templates/UI/VirtualMouse"}, {"name": "Panel"}]})"}}});
    const auto service = Content::Load<Services::PlayerControlsInputService>("Assets/Input/InputService");
    const auto mouse = game.Spawn("Page")->GetComponentInChildren<UI::VirtualMouse>();
    const SceneObject& cursor = mouse->cursorGraphic->Owner();
    Vec2 point;
    int clicks = 0;
    int releases = 0;
    service->PointEvent.Add(mouse.Get(), [&](Vec2 position) { point = position; });
    service->VirtualClickEvent.Add(mouse.Get(), [&] { ++clicks; });
    service->VirtualClickReleasedEvent.Add(mouse.Get(), [&] { ++releases; });
    service->SetCurrentActionMap(service->Controls().UICursor());
    mouse->Enable();

    Hands hands(game);
    Gamepad& pad = hands.PlugInGamepad();
    // Held down and to the right long enough to run into the corner, which makes the expected
    // point exact: the full screen width, and 0 for the bottom edge.
    hands.Tilt(pad.leftStick, DirectionOf(-45));
    game.Run(3);
    hands.Tilt(pad.leftStick, Vec2(0));
    hands.Tap(pad.buttonSouth);
    game.Step();
    EXPECT_EQ(point, Vec2(Screen::Width(), 0));
    EXPECT_LT(Distance(cursor.Position2D(), point), 0.01f);
    EXPECT_EQ(mouse->Owner().SiblingIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(service->CurrentDevice(), &pad);

    hands.Press(pad.buttonSouth);
    game.Step();
    // The first release came from the tap above; the second has to come although the cursor is
    // disabled with the button still down.
    mouse->Disable();
    hands.Release(pad.buttonSouth);
    EXPECT_EQ(releases, 2) << "a hidden cursor does not keep its button down";
    EXPECT_FALSE(cursor.ActiveSelf());
}

}
}
