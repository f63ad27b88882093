/*
 * Works the lighthouse from outside, by walking, menu presses and drags, and compares the game's
 * own state along the way, so that a failure shows up at the step that caused it. Use and PlayAt
 * go to the right region first and then hand over to UseSpotOf, which presses the action button.
 * The lawn's methods build on one another: OpenLawn comes before Place, Move and PutAway, and
 * CloseLawn before PlayAt. Drags are aimed through the main camera, so it has to be at rest when
 * one starts.
 */
#include "support/players/HubPlayer.h"

#include "characters/CharacterInputManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/levels/LevelSelectionController.h"
#include "ui/sandbox/SandboxUI.h"
#include "ui/widgets/LevelButton.h"
#include "world/hub/TimeLabPropTrigger.h"
#include "world/sandbox/SandboxArea.h"
#include "world/sandbox/SandboxProp.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

void Require(bool condition, std::string_view failure) {
    if (!condition)
        throw std::runtime_error(std::string(failure));
}

SandboxUI& Panel() {
    return *UIManager::Instance()->SandboxUI();
}

SandboxArea& Lawn() {
    return *FindComponent<SandboxArea>();
}

/// On the screen, the middle of the cell at which a prop that is held stands at that cell.
Vec2 GripAt(const SandboxProp& prop, Vec2i cell) {
    // With gridStart at (0, 0), a prop of 3 by 1 and the cell (4, 2), half the size is cut to (1,
    // 0). The grip is then in cell (5, 2), whose middle is (5.5, 2.5) in the world.
    return Camera::Main()->WorldToScreenPoint(Vec2(Vec2i(Lawn().gridStart + prop.propSize / 2) + cell) + 0.5f);
}

}

HubPlayer::HubPlayer(const Seat& seat) : seat(seat), walker(seat), menu(seat), cursor(seat) {}

void HubPlayer::GoTo(std::string_view region) {
    const SceneManager& scenes = *SceneManager::Instance();
    // A room beside the two, such as a cellar, has one way out, which leads back to one of them.
    constexpr int mostDoors = 2;
    // The loop ends as soon as the region fits, so nobody walks who is there already. From a
    // cellar that opens into the workshop, the yard takes two rounds: out of the cellar, then
    // through the door at "to-yard".
    for (int doors = 0; doors < mostDoors && scenes.currentRegion->Name() != region; ++doors) {
        Vec2 door;
        const bool isBeside = scenes.currentRegion->Name() != "Yard" && scenes.currentRegion->Name() != "Workshop";
        // A side room is left by its first trigger, whatever region is wanted. Only in the two
        // main regions does the wanted region pick the marker.
        if (isBeside && !scenes.transitionTriggers.empty() && scenes.transitionTriggers.front())
            door = scenes.transitionTriggers.front()->Owner().Position2D();
        else
            door = scenes.GetMarkerPositionByName(region == "Yard" ? "to-yard" : "to-workshop");
        Require(walker.WalkTo(door), "the lighthouse's door cannot be reached");
        menu.AwaitArrival();
    }
    Require(scenes.currentRegion->Name() == region, fmt::format("the door does not lead to {}", region));
}

void HubPlayer::Use(std::string_view furniture) {
    GoTo(furniture == "Wheelbarrow" ? "Yard" : "Workshop");
    // The trigger sits on a child of the furniture, so it is the parent's name that is compared,
    // and the parent that goes to UseSpotOf.
    const Ref<TimeLabPropTrigger> spot = FirstWhere(FindComponents<TimeLabPropTrigger>(), [&](const auto& each) {
        return each->Owner().Parent()->Name() == furniture;
    });
    Require(static_cast<bool>(spot), fmt::format("there is no {} here", furniture));
    UseSpotOf(*spot->Owner().Parent());
}

void HubPlayer::UseSpotOf(const SceneObject& object) {
    const Ref<ObjectiveTrigger> spot = object.GetComponentInChildren<ObjectiveTrigger>();
    const Vec2 place = spot->Owner().Position2D();
    // A function and not a value, because it is asked twice: before the walk, to see whether one
    // is needed, and after it, to make sure that the press below goes to this spot.
    const auto isTarget = [&] { return CharacterInputManager::Instance()->currentObjectiveTrigger == spot; };
    // Furniture is approached from the front. That also leaves a spot in which the player has arrived unnoticed.
    if (!isTarget())
        Require(walker.WalkTo(place + Vec2(0, -1.4f)) && walker.WalkTo(place), object.Name() + " cannot be reached");
    Require(isTarget(), object.Name() + " does not notice the player");
    seat.Work(Key::Z, "buttonSouth", "Controls/Action");
    // Leaves time for whatever the press opens. OpenLawn checks for its panel directly afterwards.
    seat.game.Run(0.5f);
}

void HubPlayer::ChooseLevel(std::string_view level) {
    Use("ChartTable");
    ConfirmLevel(level);
    menu.AwaitArrival();
    Require(SceneManager::Instance()->currentLevel->Name() == level,
            fmt::format("the chart did not lead to {}", level));
}

void HubPlayer::ConfirmLevel(std::string_view level) {
    const auto buttons = UIManager::Instance()->levelSelectionUI->Owner().GetComponentsInChildren<LevelButton>();
    // Found by the level's name but pressed by the name of the button's object, since that is what
    // the menu looks up.
    const Ref<LevelButton> button =
        FirstWhere(buttons, [&](const auto& each) { return each->GetLevelDef()->Name() == level; });
    Require(button && button->IsUnlocked(), fmt::format("the chart does not offer {}", level));
    menu.Choose("Levels/" + button->Owner().Name());
    // Touch needs a second press to confirm; with the other devices the press on the level is
    // enough.
    if (seat.device == Device::Touch)
        menu.Choose("Panel/Confirm");
}

void HubPlayer::OpenLawn() {
    constexpr float cameraTime = 2;
    Use("Wheelbarrow");
    Require(Panel().IsOpen(), "the lawn's panel does not open");
    // Grip points are taken from the camera's present view. One taken while the view still moves
    // would miss the prop.
    seat.game.Run(cameraTime);
}

void HubPlayer::CloseLawn() {
    menu.Cancel("Controls/Exit");
}

void HubPlayer::Choose(std::string_view control) {
    if (Panel().IsInEditMode())
        cursor.Click(ScreenPointOf(Panel().EditButton()->Owner()));
    // Whoever drags with the mouse keeps a hand on it.
    if (seat.device == Device::Keyboard && !seat.keysAlone)
        MenuPlayer(seat.game, seat.hands, MenuDevice::Mouse).Choose(control);
    else
        menu.Choose(control);
}

SandboxProp& HubPlayer::Place(std::string_view item) {
    const std::vector<ItemSlot>& slots = Panel().ItemContainer()->container->slots;
    // Slots that are empty are passed over. The position found becomes part of the control's name,
    // counted from 0, so an item in the fourth slot is pressed as "slot 3".
    const auto slot = std::ranges::find_if(
        slots, [&](const ItemSlot& each) { return each.stackSize > 0 && each.itemDef->Name() == item; });
    Require(slot != slots.end(), fmt::format("the player has no {}", item));
    const int placed = Count(Lawn().props);
    Choose(fmt::format("Sandbox/Scroll/Viewport/Slots/slot {}", slot - slots.begin()));
    Choose("Chosen/Place");
    // Exactly one more is required, because only then is the last prop in the list surely the one
    // that was just placed.
    Require(Count(Lawn().props) == placed + 1, fmt::format("{} was not placed once", item));
    return *Lawn().props.back();
}

void HubPlayer::Move(const SandboxProp& prop, Vec2i cell) {
    Drag(prop, GripAt(prop, cell));
    Require(Vec2i(prop.tilePosition) == cell, "the prop did not get there; an older one may stand in front of it");
}

void HubPlayer::PutAway(const SandboxProp& prop) {
    // The target is three rows below the lawn's lowest row, in the prop's own column.
    Drag(prop, GripAt(prop, {prop.tilePosition.x, -3}));
}

void HubPlayer::Drag(const SandboxProp& prop, Vec2 to) {
    // A mouse or a finger drags without the edit mode, while a gamepad and bare keys need it. It
    // stays on afterwards for further drags, until Choose leaves it.
    if ((seat.device == Device::Gamepad || seat.keysAlone) && !Panel().IsInEditMode())
        menu.Choose("Controls/Edit");
    // By its middle, where the keys and a gamepad reach it.
    cursor.Drag(Camera::Main()->WorldToScreenPoint(prop.Owner().Find("Reach")->Position2D()), to);
    // The game gets a step to take in the drop, as Move compares the prop's tilePosition right
    // after this.
    seat.game.Step();
}

void HubPlayer::PlayAt(std::string_view item) {
    GoTo("Yard");
    // When several props come from the same item, the first in the list is used.
    const Ref<SandboxProp> prop =
        FirstWhere(Lawn().props, [&](const auto& each) { return each->deployableItemDef->Name() == item; });
    Require(static_cast<bool>(prop), fmt::format("there is no {} on the lawn", item));
    UseSpotOf(prop->Owner());
    menu.AwaitArrival();
}

}
