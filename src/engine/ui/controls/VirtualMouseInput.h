#pragma once

#include "engine/core/Component.h"
#include "engine/ui/controls/CursorTarget.h"
#include "engine/ui/events/DirectionSteps.h"

#include <memory>
#include <string>

namespace Brindlecove::Engine {

class Graphic;
class InputAction;
class InputActions;
class RectTransform;
class VirtualMouseDevice;
struct InputContext;

/// While enabled, moves a software cursor with a stick and feeds the virtual mouse device, which points and clicks like
/// any mouse. While `CursorTarget`s are on the screen the stick jumps from one to the next, the cursor keeps to the one
/// it landed on as that moves until it is pressed, and the button picks up and puts down those that are carried.
/// Meanwhile the stick and the submit button leave the interface's selection alone. It starts where the system's mouse
/// points. It has its own copy of the actions, and works while the game is paused. A subclass that overrides
/// `OnActivated` or `OnDeactivated` calls this class's as well.
class VirtualMouseInput : public Component {
public:
    VirtualMouseInput();
    ~VirtualMouseInput() override;

    void Describe(Fields& fields) override;

    VirtualMouseDevice& Device() const;
    InputAction& LeftButtonAction();
    /// Whether the button holds what it picked up, until the next press puts it down.
    bool IsHolding() const { return isHolding; }
    /// Puts the cursor on a target that is on the screen, as if the stick had taken it there.
    void LandOn(const Ref<CursorTarget>& target);

    Ref<Graphic> cursorGraphic;
    /// Its pivot is put where the device points.
    Ref<RectTransform> cursorTransform;
    /// In canvas units a second, at full tilt.
    float cursorSpeed = 900;
    std::string stickAction = "UICursor/LeftStick";
    std::string leftButtonAction = "UICursor/Click";
    /// In pixels, set while it is wanted: where no place is marked to put down what is carried, each step of the stick
    /// moves it this far, as from cell to cell of a grid, instead of gliding.
    float carryStep = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class EventSystem;

    InputAction& Action(const std::string& name);
    void OnLeftButton(const InputContext& context);
    void FollowActions();
    void Jump(Vec2 direction);
    /// Keeps the cursor on the target that it jumped to, wherever that goes, until something else moves the cursor or
    /// the button is pressed on it.
    void KeepToTarget();
    void PlaceCursor();
    /// Shows the mark of the target that the cursor stands on, and only that one.
    void Mark(const Ref<CursorTarget>& target);
    Vec2 StartingPoint() const;

    std::unique_ptr<InputActions> actions;
    bool hasBeenShown = false;
    DirectionSteps steps;
    bool isHolding = false;
    Ref<CursorTarget> landedOn;
    Ref<CursorTarget> marked;
    Vec2 markedAt{-1};
    bool markedWhileHolding = false;
    /// The marked target was lost with nothing in its place, and the cursor has not moved since.
    bool isSeeking = false;
    float seekAgainAt = 0;
    /// Where the cursor was put on it.
    Vec2 landedAt{0};
    /// The target that the cursor last stood on, where the cursor stood and the box that the target took up then.
    /// What swings off from under a cursor that stays put, as the spoon does when it stirs, is still the place that the
    /// next arrow goes on from, as long as it overlaps where it was; what has gone elsewhere can be jumped to.
    Ref<CursorTarget> stoodOn;
    Vec2 stoodAt{-1};
    Rect stoodBox;
};

}
