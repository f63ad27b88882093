/*
 * Plays quests by doing one fitting thing at a time and looking at the game anew before the next.
 * MakeMove sets the order: first whatever demands attention, then an objective within reach, and
 * only then the walk to where the pointer shows. PlayUntil repeats this until a condition holds,
 * while Pursue heads for the place where a given quest starts. The fighter and the wayfinder are
 * built on the same walker, so one has to stop steering before another begins.
 */
#include "support/players/QuestPlayer.h"

#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestManager.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/pointers/ObjectivePointer.h"
#include "support/players/minigames/MinigamePlayer.h"
#include "ui/UIManager.h"
#include "ui/notifications/NotificationsController.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Long enough for a page or a panel to have slid into place.
constexpr float glance = 0.5f;

bool MayWalk() {
    const SceneManager& scenes = *SceneManager::Instance();
    return scenes.IsWorldReady() && !scenes.IsLoading() && !CharacterInputManager::Instance()->IsInputLocked();
}

/// The control that goes on from the comic or the line; none while there is nothing to press yet.
Ref<SceneObject> ControlToReadOn(const UIManager& ui) {
    if (ui.comicCutsceneSystem->btnContinue->ActiveInHierarchy())
        return ui.comicCutsceneSystem->btnContinue;
    const DialogueSystem& dialogue = *ui.dialogueSystem;
    if (dialogue.confirmationButton->Owner().ActiveInHierarchy())
        return dialogue.confirmationButton->Owner();
    const Ref<SceneObject> firstChoice = dialogue.choiceButtons.front();
    // A choice that is shown but cannot be pressed yet gives null, so the caller tries again
    // later. Among several choices the first is taken.
    return dialogue.HasChoices() && CanvasGroup::StateOf(*firstChoice).interactable ? firstChoice : nullptr;
}

}

QuestPlayer::QuestPlayer(const Seat& seat)
    : seat(seat), game(seat.game), walker(seat), hud(seat), fighter(seat, walker), wayfinder(seat, walker) {}

bool QuestPlayer::PlayUntil(const std::function<bool()>& condition, float timeLimit) {
    const float deadline = Time::UnscaledNow() + timeLimit;
    // The time is looked at only between moves, so a long one, such as a minigame, can overrun the
    // limit. With a limit of 0 the condition is merely tested.
    while (!condition() && Time::UnscaledNow() < deadline)
        MakeMove();
    return condition();
}

void QuestPlayer::MakeMove() {
    if (Attend() || MeetObjective())
        return;
    const auto pointer = UIManager::Instance()->questPointersRoot->GetComponentInChildren<ObjectivePointer>();
    if (pointer && MayWalk())
        WalkInto(pointer->pointTowardsPosition);
    game.Step();
}

void QuestPlayer::Pursue(const QuestGraph& quest) {
    const QuestStart& start = *quest.FindStart();
    // While a quest is running, or while the player cannot walk, an ordinary move is made instead,
    // which also reads the lines that hold the player up.
    if (QuestManager::Instance()->currentQuest || !start.regionDef || !MayWalk())
        return MakeMove();
    SceneManager& scenes = *SceneManager::Instance();
    // Leads one region further at a time, so the caller has to repeat Pursue. Once the next region
    // is the current one, the player is where the quest starts and walks to its marker.
    const Ref<RegionDef> next = scenes.regionProcessor.GetNextRegionBetween(scenes.currentRegion, start.regionDef);
    WalkInto(next == scenes.currentRegion ? scenes.GetMarkerPositionByLabel(start.positionMarker)
                                          : scenes.GetTransitionTriggerPositionByTargetRegion(next));
    game.Step();
}

bool QuestPlayer::Attend() {
    // Hopping off and the lasso come before the fighter, which returns true for as long as it may
    // fight and would leave them no turn.
    if (PlayMinigame() || (SceneManager::Instance()->isInCombat && MayWalk() && (wayfinder.HopOff() || ThrowLasso())))
        return true;
    // Outside a fight the fighter returns false, but it also lets go of the attack button and the
    // steering before an offer or a line is answered.
    return fighter.MakeMove() || customer.TurnDownOffer() || Read();
}

bool QuestPlayer::Read() {
    const UIManager& ui = *UIManager::Instance();
    const Ref<SceneObject> control = ControlToReadOn(ui);
    if (!control && !ui.notifications->IsOpen())
        return false;
    game.Run(glance);
    // Asked again after the glance, so a notification that opened meanwhile is dismissed before
    // the comic or the line goes on.
    if (ui.notifications->IsOpen())
        hud.DismissNotification();
    else
        seat.Work(Key::Enter, "buttonSouth", *control);
    return true;
}

bool QuestPlayer::MeetObjective() {
    const Ref<CharacterInputManager> input = CharacterInputManager::Instance();
    const Ref<ObjectiveTrigger> trigger = input->currentObjectiveTrigger;
    // A trigger without a quest node is no objective and is left alone, so that MakeMove can walk
    // on past it.
    if (!trigger || !trigger->questNode || input->IsInputLocked())
        return false;
    if (trigger->actionType == ObjectiveActionType::ContextAction) {
        seat.Work(Key::Z, "buttonSouth", "Controls/Action");
    } else if (trigger->actionType == ObjectiveActionType::UseItem) {
        hud.UseItem(*trigger->itemToUse);
        // UseItem leaves the bar open. If using the item has locked the input, the closing press
        // is left out.
        if (!input->IsInputLocked())
            hud.CloseHotbar();
    } else {
        wayfinder.UseSkill(trigger->skillToUse->id);
    }
    return true;
}

bool QuestPlayer::PlayMinigame() {
    // A player at the keyboard plays the minigames by the keys, as with the gamepad; the mouse has tests of its own.
    Seat keys = seat;
    // Set on a copy, so the seat that the other helpers use stays as it is.
    keys.keysAlone = seat.device == Device::Keyboard;
    // Null in a scene without a minigame, which sends Attend on to its other checks.
    const std::unique_ptr<MinigamePlayer> minigame = MinigamePlayer::ForCurrentScene(keys);
    if (minigame)
        minigame->Win();
    return static_cast<bool>(minigame);
}

bool QuestPlayer::ThrowLasso() {
    constexpr float secondsBetweenThrows = 5;
    constexpr std::string_view rope = "skill_ropesnare";
    const Ref<SkillDef> selected = CharacterInputManager::Instance()->selectedSkill;
    if (!selected || selected->id != rope || !Contains(StartedGame::Data().skillsActive, "skill_ropelure") ||
        !StartedGame::Player().targeting->target.As<Character>() || Time::Now() < nextLassoTime)
        return false;
    // The wait counts from the attempt, whether or not the skill works: after a throw at 10
    // seconds the next may come at 15. In between the fighter gets its turn.
    nextLassoTime = Time::Now() + secondsBetweenThrows;
    // Frees the button and ends the steering before the skill is used. The fighter's next move
    // presses afresh.
    fighter.LetGo();
    return wayfinder.UseSkill(rope);
}

void QuestPlayer::WalkInto(Vec2 place) {
    constexpr float onTheSpot = 0.3f;
    constexpr float backingSeconds = 0.6f;
    if (Distance(StartedGame::Player().Owner().Position2D(), place) > onTheSpot)
        return wayfinder.Approach(place, onTheSpot);
    // A trigger ignores a player who stood in it when it appeared: leave it, and come back.
    retreat = Rotated(retreat, 90);
    walker.Steer(retreat);
    game.Run(backingSeconds);
    // Steering lasts until it is changed, so it has to be ended here or the player would drift on.
    walker.Steer(Vec2(0));
}

}
