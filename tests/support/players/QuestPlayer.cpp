#include "support/players/QuestPlayer.h"

#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarPathfinding.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/pointers/ObjectivePointer.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/inventory/ItemContainerUI.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Long enough for a page or panel to have slid into place.
constexpr float glance = 0.5f;

/// The control that goes on from what is being shown; none while there is nothing to press yet.
Ref<SceneObject> ControlToReadOn(const UIManager& ui) {
    if (ui.notifications->IsOpen())
        return EventSystem::Current().Selected();
    if (ui.comicCutsceneSystem->btnContinue->ActiveInHierarchy())
        return ui.comicCutsceneSystem->btnContinue;
    const DialogueSystem& dialogue = *ui.dialogueSystem;
    if (dialogue.confirmationButton->Owner().ActiveInHierarchy())
        return dialogue.confirmationButton->Owner();
    const bool offersChoices =
        dialogue.HasChoices() && CanvasGroup::StateOf(*dialogue.choiceButtons.front()).interactable;
    return offersChoices ? dialogue.choiceButtons.front() : nullptr;
}

Ref<SceneObject> HotbarSlotOf(const Ref<ItemDef>& item) {
    const ItemContainerUI& hotbar = *UIManager::Instance()->onScreenControlsSystem->hotbarUI;
    for (int slot = 0; slot < Count(hotbar.inventoryButtonObjects); ++slot) {
        if (hotbar.container->slots[slot].itemDef == item)
            return hotbar.inventoryButtonObjects[slot];
    }
    return {};
}

}

QuestPlayer::QuestPlayer(StartedGame& game, Device device) : game(game), device(device) {
    if (device == Device::Gamepad)
        pad = &game.hands.PlugInGamepad();
}

bool QuestPlayer::PlayUntil(const std::function<bool()>& condition, float timeLimit) {
    const float deadline = Time::UnscaledNow() + timeLimit;
    while (!condition() && Time::UnscaledNow() < deadline)
        MakeMove();
    const bool isMet = condition();
    StandStill();
    return isMet;
}

void QuestPlayer::MakeMove() {
    if (Read() || MeetObjective())
        return;
    const auto pointer = UIManager::Instance()->questPointersRoot->GetComponentInChildren<ObjectivePointer>();
    const bool isFree = !SceneManager::Instance()->IsLoading() && !CharacterInputManager::Instance()->IsInputLocked();
    if (pointer && isFree)
        return WalkTowards(pointer->pointTowardsPosition);
    StandStill();
    game.Step();
}

bool QuestPlayer::Read() {
    if (!ControlToReadOn(*UIManager::Instance()))
        return false;
    StandStill();
    game.Run(glance);
    Submit(ControlToReadOn(*UIManager::Instance()));
    return true;
}

bool QuestPlayer::MeetObjective() {
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    const Ref<ObjectiveTrigger> trigger = input->currentObjectiveTrigger;
    if (!trigger)
        return false;
    StandStill();
    game.Run(glance);
    if (trigger != input->currentObjectiveTrigger)
        return true;

    if (trigger->actionType == ObjectiveActionType::ContextAction)
        UseControl(Key::Z, pad ? &pad->buttonSouth : nullptr, "Controls/Action");
    else if (trigger->actionType == ObjectiveActionType::UseItem)
        Submit(HotbarSlotOf(trigger->itemToUse));
    else if (input->selectedSkill == trigger->skillToUse)
        UseControl(Key::X, pad ? &pad->buttonWest : nullptr, "Controls/Skill");
    else
        UseControl(Key::C, pad ? &pad->buttonNorth : nullptr, "Controls/Switch");
    return true;
}

void QuestPlayer::Submit(const Ref<SceneObject>& control) {
    if (!control)
        return;
    if (device == Device::Touch)
        return game.hands.Touch(ScreenPointOf(*control));
    // Only in the hotbar is the wanted control not the selected one, and there it lies to the right.
    const bool isSelected = EventSystem::Current().Selected() == control;
    if (pad)
        game.hands.Tap(isSelected ? pad->buttonSouth : pad->dpadRight);
    else
        game.hands.Tap(isSelected ? Key::Enter : Key::RightArrow);
}

void QuestPlayer::UseControl(Key key, InputControl* padButton, std::string_view onScreen) {
    if (device == Device::Touch)
        game.hands.Touch(ScreenPointOf(onScreen));
    else if (padButton)
        game.hands.Tap(*padButton);
    else
        game.hands.Tap(key);
}

void QuestPlayer::WalkTowards(Vec2 goal) {
    const Vec2 here = StartedGame::Player().Owner().Position2D();
    AStarPathfinding& pathfinder = *SceneManager::Instance()->pathfinder;
    const auto path = pathfinder.FindPath(here, goal);
    const Vec2 next = path.size() > 1 ? Vec2(pathfinder.WorldPointFromNode(*path.front())) : goal;
    Steer(Normalized(next - here));
    game.Step();
}

void QuestPlayer::Steer(Vec2 direction) {
    const Vec2 before = std::exchange(steering, direction);
    if (direction == before)
        return;
    if (device == Device::Gamepad)
        game.hands.Tilt(pad->leftStick, direction);
    else if (device == Device::Touch)
        DragStick(before, direction);
    else
        HoldKeys(before, direction);
}

void QuestPlayer::DragStick(Vec2 before, Vec2 direction) {
    constexpr float reach = 80;
    if (direction == Vec2(0))
        return game.hands.LiftFinger();
    const Ref<SceneObject> stick = UIManager::Instance()->onScreenControlsSystem->joystick;
    if (before == Vec2(0)) {
        stickCentre = ScreenPointOf(*stick);
        // The stick appears once the game has felt a finger.
        if (!stick->ActiveInHierarchy())
            game.hands.Touch(stickCentre);
        game.hands.PutFinger(stickCentre);
    }
    game.hands.PutFinger(stickCentre + direction * reach);
}

void QuestPlayer::HoldKeys(Vec2 before, Vec2 direction) {
    constexpr float threshold = 0.38f;
    const std::pair<Key, Vec2> keys[] = {{Key::D, {1, 0}}, {Key::A, {-1, 0}}, {Key::W, {0, 1}}, {Key::S, {0, -1}}};
    for (const auto& [key, way] : keys) {
        const bool wasHeld = glm::dot(before, way) > threshold;
        const bool isHeld = glm::dot(direction, way) > threshold;
        if (isHeld && !wasHeld)
            game.hands.Press(key);
        else if (wasHeld && !isHeld)
            game.hands.Release(key);
    }
}

}
