#include "engine/ui/controls/VirtualMouseInput.h"

#include "engine/content/Fields.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/NavigationCost.h"
#include "engine/ui/events/EventSystem.h"

namespace Brindlecove::Engine {

namespace {

using Use = CursorTarget::Use;

/// In pixels: a cursor this near to a target's box stands on it.
constexpr float onTarget = 2;

/// Whether the cursor goes to this target now: to those that are put down on only while something is held.
bool IsWanted(const CursorTarget& target, bool isHolding) {
    return (target.use == Use::PutDown) == isHolding;
}

Rect Grown(Rect box, float margin) {
    return {box.min - Vec2(margin), box.max + Vec2(margin)};
}

/// The target of those wanted that the cursor stands on, or none.
Ref<CursorTarget> TargetAt(const std::vector<Ref<CursorTarget>>& targets, Vec2 point, bool isHolding) {
    for (const Ref<CursorTarget>& target : targets)
        if (IsWanted(*target, isHolding) && Grown(*target->ScreenBox(), onTarget).Contains(point))
            return target;
    return nullptr;
}

}

VirtualMouseInput::VirtualMouseInput() = default;

VirtualMouseInput::~VirtualMouseInput() = default;

void VirtualMouseInput::Describe(Fields& fields) {
    fields("cursorGraphic", cursorGraphic);
    fields("cursorTransform", cursorTransform);
    fields("cursorSpeed", cursorSpeed);
    fields("stickAction", stickAction);
    fields("leftButtonAction", leftButtonAction);
}

VirtualMouseDevice& VirtualMouseInput::Device() const {
    return GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>();
}

InputAction& VirtualMouseInput::LeftButtonAction() {
    return Action(leftButtonAction);
}

void VirtualMouseInput::OnActivated() {
    EventSystem::Current().softwareCursor = this;
    if (cursorGraphic)
        cursorGraphic->raycastTarget = false;
    Device().MoveCursor(StartingPoint());
    hasBeenShown = true;
    PlaceCursor();

    Action(stickAction).Enable();
    InputAction& button = LeftButtonAction();
    button.performed.Add(this, &VirtualMouseInput::OnLeftButton);
    button.canceled.Add(this, &VirtualMouseInput::OnLeftButton);
    button.Enable();
}

void VirtualMouseInput::OnDeactivated() {
    if (Ref<VirtualMouseInput>& current = EventSystem::Current().softwareCursor; current == this)
        current = nullptr;
    LeftButtonAction().performed.RemoveAll(this);
    LeftButtonAction().canceled.RemoveAll(this);
    actions->Disable();
    Device().SetLeftButton(false);
    isHolding = false;
    landedOn = nullptr;
    stoodOn = nullptr;
    Mark(nullptr);
    markedAt = Vec2(-1);
    steps.Reset();
}

Vec2 VirtualMouseInput::StartingPoint() const {
    // Only one pointer shows at a time, so the software one takes over where the system's left off.
    const Mouse& mouse = GetSystem<InputSystem>().GetMouse();
    const Vec2 pointed = mouse.position.Value();
    if (mouse.IsConnected() && pointed != Vec2(0) && Rect{Vec2(0), Screen::Size()}.Contains(pointed))
        return pointed;
    return hasBeenShown ? Device().CursorPosition() : Screen::Size() / 2.0f;
}

InputAction& VirtualMouseInput::Action(const std::string& name) {
    if (!actions)
        actions = std::make_unique<InputActions>();
    return *actions->FindAction(name, true);
}

void VirtualMouseInput::OnLeftButton(const InputContext& context) {
    // The action may be bound to pointers too, this one among them, and they click for themselves.
    if (context.control && context.control->Device().Is<Pointer>())
        return;
    const bool isPressed = context.Performed() && context.control && context.control->IsPressed();
    // What the press sets going, such as two pieces trading places, goes without the cursor.
    if (isPressed)
        landedOn = nullptr;
    if (isHolding) {
        // The press that puts down lets go at once; its release has nothing left to do.
        if (isPressed) {
            isHolding = false;
            Device().SetLeftButton(false);
        }
        return;
    }
    if (isPressed) {
        const Ref<CursorTarget> under = TargetAt(CursorTarget::OnScreen(), Device().CursorPosition(), false);
        isHolding = under && under->use == Use::PickUp;
    }
    Device().SetLeftButton(isPressed || isHolding);
}

void VirtualMouseInput::FollowActions() {
    KeepToTarget();
    const Vec2 stick = Action(stickAction).ReadVector();
    const Vec2 direction = steps.Take(stick, Time::UnscaledDelta());
    // What is carried where nothing marks a place to put it down, such as a prop over a lawn of cells, glides or steps.
    const auto jumps = [this] {
        if (!isHolding)
            return static_cast<bool>(FindComponent<CursorTarget>());
        return std::ranges::any_of(CursorTarget::OnScreen(),
                                   [](const auto& each) { return each->use == Use::PutDown; });
    };
    if (stick != Vec2(0) && jumps()) {
        if (direction != Vec2(0))
            Jump(direction);
    } else if (stick != Vec2(0) && isHolding && carryStep > 0) {
        if (direction != Vec2(0))
            Device().MoveCursor(glm::clamp(Device().CursorPosition() + direction * carryStep, Vec2(0), Screen::Size()));
    } else if (stick != Vec2(0)) {
        const Vec2 step = stick * cursorSpeed * Canvas::ScaleFactor() * Time::UnscaledDelta();
        Device().MoveCursor(glm::clamp(Device().CursorPosition() + step, Vec2(0), Screen::Size()));
    }
    PlaceCursor();
    // The cursor kept on a target stands on it; otherwise the targets are looked over again only once the cursor has
    // moved, a press has changed which of them it goes to, or the marked one has gone or moved off from under it. What
    // moved off may be replaced under the cursor a moment later, as a swapped piece is, so until the cursor moves they
    // are looked over again now and then.
    constexpr float lookAgainEvery = 0.1f;
    const Vec2 at = Device().CursorPosition();
    const auto hasMovedOff = [this, at] {
        const std::optional<Rect> box = marked->ScreenBox();
        return !box || !Grown(*box, onTarget).Contains(at);
    };
    const bool isLost = marked && (!marked->IsActiveAndEnabled() || hasMovedOff());
    const bool hasMoved = at != markedAt || isHolding != markedWhileHolding;
    if (landedOn) {
        Mark(landedOn);
        isSeeking = false;
    } else if (hasMoved || isLost || (isSeeking && Time::UnscaledNow() >= seekAgainAt)) {
        Mark(TargetAt(CursorTarget::OnScreen(), at, isHolding));
        isSeeking = !marked && (isLost || (isSeeking && !hasMoved));
        seekAgainAt = Time::UnscaledNow() + lookAgainEvery;
    }
    markedAt = at;
    markedWhileHolding = isHolding;
    if (marked) {
        stoodOn = marked;
        stoodAt = at;
        stoodBox = *marked->ScreenBox();
    } else if (at != stoodAt) {
        stoodOn = nullptr;
    }
}

void VirtualMouseInput::Mark(const Ref<CursorTarget>& target) {
    if (marked == target)
        return;
    if (marked && marked->mark)
        marked->mark->SetActive(false);
    marked = target;
    if (marked && marked->mark)
        marked->mark->SetActive(true);
}

void VirtualMouseInput::Jump(Vec2 direction) {
    const std::vector<Ref<CursorTarget>> targets = CursorTarget::OnScreen();
    const Vec2 at = Device().CursorPosition();
    Ref<CursorTarget> under = TargetAt(targets, at, isHolding);
    if (!under && at == stoodAt && std::ranges::count(targets, stoodOn) > 0 && IsWanted(*stoodOn, isHolding) &&
        stoodOn->ScreenBox()->Overlaps(stoodBox))
        under = stoodOn;
    const Rect from = under ? *under->ScreenBox() : Rect{at, at};
    // First the nearest of those whose middle lies within a right angle about the way; else, as a menu goes, the
    // least out of line, so that scattered places and rows of buttons are both reached as the eye expects; else the
    // nearest whose middle lies that way at all, such as a bottle on the shelf beside the top of the tall spoon, which
    // the eye sees above the spoon though the two overlap from top to bottom.
    Ref<CursorTarget> inView, inLine, thatWay;
    float nearest = 0, lowestCost = 0, nearestThatWay = 0;
    for (const Ref<CursorTarget>& target : targets) {
        const Rect box = *target->ScreenBox();
        // What the cursor carries, or stands on, is no step away.
        if (target == under || !IsWanted(*target, isHolding) || Grown(box, onTarget).Contains(at))
            continue;
        const Vec2 offset = box.Center() - at;
        const float along = glm::dot(offset, direction);
        if (along > onTarget && std::abs(glm::dot(offset, Vec2(direction.y, -direction.x))) <= along &&
            (!inView || glm::length(offset) < nearest)) {
            inView = target;
            nearest = glm::length(offset);
        }
        if (along > onTarget && (!thatWay || glm::length(offset) < nearestThatWay)) {
            thatWay = target;
            nearestThatWay = glm::length(offset);
        }
        if (const std::optional<float> cost = CostOfMove(from, box, direction);
            cost && (!inLine || *cost < lowestCost)) {
            inLine = target;
            lowestCost = *cost;
        }
    }
    Ref<CursorTarget> best = inView ? inView : inLine ? inLine : thatWay;
    // A cursor that stands on nothing goes to the nearest target when none lies that way, so that every first step
    // lands.
    if (!best && !under) {
        for (const Ref<CursorTarget>& target : targets) {
            const float distance = Distance(target->ScreenBox()->Center(), at);
            if (IsWanted(*target, isHolding) && (!best || distance < nearest)) {
                best = target;
                nearest = distance;
            }
        }
    }
    if (best) {
        landedOn = best;
        landedAt = best->ScreenBox()->Center();
        Device().MoveCursor(landedAt);
    }
}

void VirtualMouseInput::LandOn(const Ref<CursorTarget>& target) {
    const std::optional<Rect> box = target ? target->ScreenBox() : std::nullopt;
    if (!box)
        return;
    landedOn = target;
    landedAt = box->Center();
    Device().MoveCursor(landedAt);
    PlaceCursor();
}

void VirtualMouseInput::KeepToTarget() {
    if (!landedOn)
        return;
    // A target moves on the screen with the camera or with what it belongs to. Left behind, the cursor would stand on
    // nothing, and the next jump that way would only take it to the same target again.
    const std::optional<Rect> box = landedOn->IsActiveAndEnabled() ? landedOn->ScreenBox() : std::nullopt;
    if (!box || !IsWanted(*landedOn, isHolding) || Device().CursorPosition() != landedAt) {
        landedOn = nullptr;
        return;
    }
    landedAt = box->Center();
    Device().MoveCursor(landedAt);
}

void VirtualMouseInput::PlaceCursor() {
    if (!cursorTransform)
        return;
    if (const std::optional<Vec3> world = cursorTransform->ScreenToWorld(Device().CursorPosition()))
        cursorTransform->Owner().SetPosition(*world);
}

}
