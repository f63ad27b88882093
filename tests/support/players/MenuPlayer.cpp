/*
 * Finds controls by name and presses them with keys, a gamepad, a mouse or a finger. Pointers go
 * straight to the control's place on the screen, while keys and gamepads first work out a route
 * through the neighbours of the selected control and then follow it. After a press or a focus the
 * game runs for a moment, so that the next call meets a settled page. The longer sequences are
 * chains of Choose that end in AwaitArrival.
 */
#include "support/players/MenuPlayer.h"

#include "engine/Engine.h"
#include "engine/content/Scenes.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/scenes/SceneManager.h"
#include "support/Hands.h"
#include "support/HeadlessGame.h"
#include "support/ScreenPoints.h"
#include "ui/widgets/UIVisibilityTab.h"

#include <deque>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

constexpr float settlingTime = 0.3f;

MenuDevice MenuDeviceFor(Device device) {
    if (device == Device::Touch)
        return MenuDevice::Touch;
    // A seat at the keyboard gets the keys. The mouse has to be asked for through the other
    // constructor, as HubPlayer::Choose does.
    return device == Device::Gamepad ? MenuDevice::Gamepad : MenuDevice::Keyboard;
}

/// The fewest moves that lead from the selection to a control.
std::vector<Vec2> RouteTo(const Ref<SceneObject>& goal) {
    const Ref<SceneObject> selected = EventSystem::Current().Selected();
    if (!selected)
        throw std::runtime_error("nothing is selected, so keys and gamepads cannot reach " + goal->Path());
    const Ref<Selectable> start = selected->GetComponent<Selectable>();
    // Passing over a tab would turn the page.
    const bool toTab = static_cast<bool>(goal->GetComponent<UIVisibilityTab>());
    // A breadth-first search. The map holds the route to each control found so far and also marks
    // it as visited: try_emplace takes over the route of `from` only for a new control, so the
    // first route found, which is a shortest one, stays.
    std::map<Ref<Selectable>, std::vector<Vec2>> routes{{start, {}}};
    for (std::deque open{start}; !open.empty(); open.pop_front()) {
        const Ref<Selectable> from = open.front();
        // When the goal is selected already, the route is empty and no move is made.
        if (goal == &from->Owner())
            return routes[from];
        // The order settles ties between routes of equal length. On a plain grid, a goal two below
        // and one to the right is reached by down, down, right.
        for (const Vec2& direction : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0)}) {
            const Ref<Selectable> next = from->Neighbour(direction);
            if (next && (toTab || !next->GetComponent<UIVisibilityTab>()) &&
                routes.try_emplace(next, routes[from]).second) {
                routes[next].push_back(direction);
                open.push_back(next);
            }
        }
    }
    throw std::runtime_error("no moves lead from " + start->Owner().Path() + " to " + goal->Path());
}

}

MenuPlayer::MenuPlayer(HeadlessGame& game, Hands& hands, MenuDevice device, Gamepad* pad)
    : game(game), hands(hands), device(device),
      pad(pad || device != MenuDevice::Gamepad ? pad : &hands.PlugInGamepad()) {}

MenuPlayer::MenuPlayer(const Seat& seat) : MenuPlayer(seat.game, seat.hands, MenuDeviceFor(seat.device), seat.pad) {}

void MenuPlayer::Choose(std::string_view control) {
    switch (device) {
    case MenuDevice::Keyboard:
        SteerTo(control);
        hands.Tap(Key::Enter);
        break;
    case MenuDevice::Gamepad:
        SteerTo(control);
        hands.Tap(pad->buttonSouth);
        break;
    case MenuDevice::Mouse:
        hands.Click(ScreenPointOf(control));
        break;
    case MenuDevice::Touch:
        hands.Touch(ScreenPointOf(control));
        break;
    }
    game.Run(settlingTime);
}

void MenuPlayer::Focus(std::string_view control) {
    if (device != MenuDevice::Keyboard && device != MenuDevice::Gamepad)
        throw std::runtime_error("a pointer has no focus to steer");
    SteerTo(control);
    game.Run(settlingTime);
}

void MenuPlayer::Cancel(std::string_view closeButton) {
    if (device == MenuDevice::Keyboard)
        hands.Tap(Key::Escape);
    else if (device == MenuDevice::Gamepad)
        hands.Tap(pad->buttonEast);
    else
        return Choose(closeButton);
    // Choose has done its own waiting, so the pointer's branch returns early and only the taps
    // come here.
    game.Run(settlingTime);
}

void MenuPlayer::Pause() {
    // Escape serves both to pause and to cancel, whereas a gamepad has a button for each.
    if (device == MenuDevice::Keyboard)
        hands.Tap(Key::Escape);
    else if (device == MenuDevice::Gamepad)
        hands.Tap(pad->start);
    else
        return Choose("Pause");
    game.Run(settlingTime);
}

void MenuPlayer::SteerTo(std::string_view control) {
    // The name may belong to something inside a control, such as its label. The selection rests on
    // the object that has the Selectable, so that one becomes the goal.
    const Ref<SceneObject> goal = FindOnScreen(control)->GetComponentInParent<Selectable>()->Owner();
    for (const Vec2& direction : RouteTo(goal))
        Move(direction);
    // The route was worked out before the first move, and the page may have answered differently.
    // Without this check Choose would press whatever happens to be selected.
    if (EventSystem::Current().Selected() != goal)
        throw std::runtime_error("the selection is on " + SelectedName() + ", not on " + goal->Path());
}

void MenuPlayer::Move(Vec2 direction) {
    if (device == MenuDevice::Gamepad)
        hands.Flick(pad->leftStick, direction);
    else if (direction.x != 0)
        hands.Tap(direction.x > 0 ? Key::RightArrow : Key::LeftArrow);
    else
        hands.Tap(direction.y > 0 ? Key::UpArrow : Key::DownArrow);
}

void MenuPlayer::PlaySlot(int slot) {
    Choose("Buttons/Play");
    // The names count from 1 with two digits: slot 0 is "01" and slot 9 is "10".
    Choose(fmt::format("{:02}", slot + 1));
    Choose("Answers/Yes");
    AwaitArrival();
}

void MenuPlayer::CreateCharacter() {
    Choose("Robin");
    Choose("Confirm");
    Choose("Done");
    AwaitArrival();
}

void MenuPlayer::AwaitArrival() {
    const auto arrived = [] {
        const Ref<SceneManager> scenes = SceneManager::Instance();
        // The manager is tested first because it may not exist yet. The two scene names rule out
        // moments in which nothing is loading but the game proper has not begun.
        return scenes && !scenes->IsLoading() && Scenes::ActiveName() != "Startup" &&
               Scenes::ActiveName() != "TitleScreen";
    };
    if (!game.RunUntil(arrived))
        throw std::runtime_error("the game never arrived; the scene is " + Scenes::ActivePath());
}

}
