#include "playthrough/Modes.h"

#include "characters/CharacterInputManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "engine/content/Scenes.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/debug/DebugToolsPage.h"
#include "foundation/scenes/SceneManager.h"
#include "playthrough/Run.h"
#include "playthrough/Situation.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/dialogue/DialogueSystem.h"
#include "support/ScreenPoints.h"
#include "support/players/HubPlayer.h"
#include "ui/UIManager.h"
#include "ui/framework/UIElement.h"
#include "ui/sandbox/SandboxUI.h"
#include "world/sandbox/SandboxArea.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// Works every device at once and without sense. Its draws are its own, so that they leave the game's alone.
class RandomPlayer {
public:
    RandomPlayer(Launch& launch, RandomGenerator& random)
        : game(launch.game), hands(launch.hands),
          random(random), pads{launch.seat.pad ? launch.seat.pad : &hands.PlugInGamepad(), &hands.PlugInDualShock()} {}

    void MakeMove() {
        static constexpr std::array moves{
            &RandomPlayer::ToggleWalkingKey, &RandomPlayer::ToggleWalkingKey, &RandomPlayer::TapKey,
            &RandomPlayer::TapKey,           &RandomPlayer::ToggleButton,     &RandomPlayer::TapButton,
            &RandomPlayer::TiltStick,        &RandomPlayer::UseMouse,         &RandomPlayer::UseFinger,
            &RandomPlayer::PressControl,     &RandomPlayer::PressControl,     &RandomPlayer::Meddle};
        (this->*Pick(moves))();
        game.Step(OneIn(3) ? random.Range(0, 40) : 0);
    }

    /// Leaves the devices and the window as they were at first.
    void LetGo() {
        for (InputControl& key : GetSystem<InputSystem>().GetKeyboard().Controls())
            key.FeedButton(false);
        hands.ReleaseMouse();
        for (int finger = 0; finger < fingerCount; ++finger)
            hands.LiftFinger(finger);
        for (Gamepad* pad : pads) {
            if (!pad->IsConnected())
                hands.PlugBackIn(*pad);
            for (InputControl& control : pad->Controls())
                control.Feed(Vec2(0));
        }
        game.Resize(1280, 720);
        game.Step(2);
    }

private:
    static constexpr int fingerCount = 3;

    template <class List>
    typename List::value_type Pick(const List& list) {
        return list.at(random.Range(0, Count(list)));
    }
    bool OneIn(int count) { return random.Range(0, count) == 0; }
    Vec2 AnyPoint() { return Screen::Size() * Vec2{random.Value(), random.Value()}; }
    Gamepad& AnyPad() { return *Pick(pads); }
    InputControl& AnyButton() {
        Gamepad& pad = AnyPad();
        return *Pick(std::array{&pad.buttonSouth, &pad.buttonSouth, &pad.buttonEast, &pad.buttonWest, &pad.buttonNorth,
                                &pad.start, &pad.select, &pad.leftShoulder, &pad.rightShoulder, &pad.leftTrigger,
                                &pad.rightTrigger, &pad.dpadUp, &pad.dpadDown, &pad.dpadLeft, &pad.dpadRight});
    }
    void Toggle(InputControl& button) { button.IsPressed() ? hands.Release(button) : hands.Press(button); }

    void ToggleWalkingKey() {
        Toggle(GetSystem<InputSystem>().GetKeyboard()[Pick(std::array{Key::W, Key::A, Key::S, Key::D, Key::Z})]);
    }
    void TapKey() {
        hands.Tap(
            Pick(std::array{Key::Enter, Key::Enter, Key::Escape, Key::Tab, Key::Space, Key::Z, Key::X, Key::C, Key::Q,
                            Key::E, Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Backspace}));
    }
    void ToggleButton() { Toggle(AnyButton()); }
    void TapButton() { hands.Tap(AnyButton()); }
    void TiltStick() {
        Gamepad& pad = AnyPad();
        const Vec2 direction = OneIn(3) ? Vec2(0) : DirectionOf(random.Range(0.f, 360.f));
        hands.Tilt(OneIn(4) ? pad.rightStick : pad.leftStick, direction);
    }
    void UseMouse() {
        if (OneIn(3))
            hands.ReleaseMouse();
        else if (OneIn(2))
            hands.PressMouse(AnyPoint());
        else
            hands.MoveMouse(AnyPoint());
    }
    void UseFinger() {
        const int finger = random.Range(0, fingerCount);
        if (OneIn(2))
            hands.LiftFinger(finger);
        else
            hands.PutFinger(AnyPoint(), finger);
    }
    /// Chance alone would seldom hit a button.
    void PressControl() {
        const auto controls = FindComponents<Selectable>();
        if (controls.empty())
            return;
        const Vec2 point = ScreenPointOf(Pick(controls)->Owner());
        OneIn(2) ? hands.Click(point) : hands.Touch(point);
    }
    void Meddle() {
        static constexpr std::array<Vec2i, 6> windows{
            {{1280, 720}, {1024, 768}, {2560, 1080}, {600, 900}, {64, 48}, {3840, 2160}}};
        if (OneIn(8)) {
            Gamepad& pad = AnyPad();
            pad.IsConnected() ? hands.Unplug(pad) : hands.PlugBackIn(pad);
        } else if (OneIn(8)) {
            const Vec2i size = Pick(windows);
            game.Resize(size.x, size.y);
        } else if (OneIn(4)) {
            hands.Type("<b>é 7");
        } else {
            hands.Scroll(random.Range(-3.f, 3.f));
        }
    }

    HeadlessGame& game;
    Hands& hands;
    RandomGenerator& random;
    std::array<Gamepad*, 2> pads;
};

/// Whether a control of that name, or with that label, is showing, as for `FindOnScreen`.
bool IsOnScreen(std::string_view pathOrLabel) {
    const std::string ending = "/" + std::string(pathOrLabel);
    return std::ranges::any_of(FindComponents<Text>(),
                               [pathOrLabel](const Ref<Text>& text) { return text->GetText() == pathOrLabel; }) ||
           std::ranges::any_of(FindComponents<RectTransform>(), [&ending](const Ref<RectTransform>& rect) {
               return ("/" + rect->Owner().Path()).ends_with(ending);
           });
}

/// The pause menu's debug tools can free the camera from the player or hide the controls, and both take the control
/// away until they are undone there. Nothing else hides the controls without locking them too.
bool IsSetAsideByDebugTools() {
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    return (input.cam && input.cam->ManualControl()) || (input.IsInputHidden() && !input.IsInputLocked());
}

void UndoDebugTools(Launch& launch) {
    MenuPlayer mouse(launch.game, launch.hands, MenuDevice::Mouse);
    HudPlayer(launch.seat).CloseHotbar();
    launch.hands.Tap(Key::Escape);
    launch.game.Run(0.5f);
    if (!IsOnScreen("Debug"))
        return;
    mouse.Choose("Debug");
    // Another page may be on top, and the next step closes it.
    const Ref<UI::Menus::DebugToolsPage> tools = FindComponent<UI::Menus::DebugToolsPage>();
    if (!tools)
        return;
    if (CharacterInputManager::Instance()->cam->ManualControl())
        mouse.Choose("Exit Camera Mode");
    if (!tools->hudToggle->IsOn())
        mouse.Choose("Show controls");
}

/// A click beside the buttons takes the selection away, and then the keys and the sticks have nothing to press, so a
/// player clicks the line or the comic on.
bool ClickOnIfNothingSelected(Launch& launch) {
    const UIManager& ui = *UIManager::Instance();
    if (EventSystem::Current().Selected())
        return false;
    Ref<SceneObject> control;
    if (ui.comicCutsceneSystem->btnContinue->ActiveInHierarchy())
        control = ui.comicCutsceneSystem->btnContinue;
    else if (ui.dialogueSystem->confirmationButton->Owner().ActiveInHierarchy())
        control = &ui.dialogueSystem->confirmationButton->Owner();
    else if (ui.dialogueSystem->HasChoices())
        control = ui.dialogueSystem->choiceButtons.front();
    if (!control)
        return false;
    launch.hands.Click(ScreenPointOf(*control));
    launch.game.Run(0.5f);
    return true;
}

/// One sensible step out of wherever the monkey has left the game.
void StepTowardsControl(Launch& launch) {
    const std::string scene = Scenes::ActiveName();
    const bool isLoading = SceneManager::Instance() && SceneManager::Instance()->IsLoading();
    if (IsOnScreen("Disconnected/Panel/Continue")) {
        // A lost gamepad stops the game in any scene, over whatever the steps below would press, until the player
        // carries on.
        MenuPlayer(launch.game, launch.hands, MenuDevice::Mouse).Choose("Disconnected/Panel/Continue");
    } else if (scene == "TitleScreen" && !isLoading) {
        // The monkey may have left a page of the title open, with anything selected, or the first slot emptied. The
        // selection may also be where the keys cannot steer it from, so the mouse is used.
        MenuPlayer mouse(launch.game, launch.hands, MenuDevice::Mouse);
        // The answers that close the save menu's questions without losing the game.
        constexpr std::array<std::string_view, 2> safeAnswers{"Keep it", "All right"};
        if (const auto answer = std::ranges::find_if(safeAnswers, IsOnScreen); answer != safeAnswers.end()) {
            mouse.Choose(*answer);
        } else if (IsOnScreen("Answers/Yes")) {
            mouse.Choose("Answers/Yes");
        } else if (!FindComponents<UI::Menus::UIElement>().empty()) {
            launch.hands.Tap(Key::Escape);
            launch.game.Run(0.5f);
        } else {
            mouse.Choose("Buttons/Play");
            if (IsOnScreen("01")) {
                mouse.Choose("01");
            } else {
                // A press may have gone elsewhere, as into a page that was opening: the cancel key steps back.
                launch.hands.Tap(Key::Escape);
                launch.game.Run(0.5f);
            }
        }
    } else if (scene == "FirstCharacterEditor" && !isLoading) {
        // From the naming page the way is the usual one; from further on, the new player stays and is done.
        MenuPlayer mouse(launch.game, launch.hands, MenuDevice::Mouse);
        if (IsOnScreen("Robin"))
            launch.menus.CreateCharacter();
        else
            mouse.Choose(IsOnScreen("Yes!") ? "ConfirmExit/Panel/No" : "Done");
    } else if (scene == "CharacterEditor" && !isLoading) {
        // The wardrobe is left by its done button, or by the answer to its cancel button's question.
        MenuPlayer mouse(launch.game, launch.hands, MenuDevice::Mouse);
        mouse.Choose(IsOnScreen("Yes!") ? "Yes!" : "Done");
    } else if (UIManager::Instance() && UIManager::Instance()->IsMenuOpen()) {
        // Even on the way to another scene: the pause menu stops the fade.
        launch.hands.Tap(Key::Escape);
        launch.game.Run(0.5f);
    } else if (!Situation::HasArrived()) {
        launch.game.Step();
    } else if (UIManager::Instance()->SandboxUI() && UIManager::Instance()->SandboxUI()->IsOpen()) {
        // Props that crowd each other hold the panel open until one of them is put away.
        const Ref<SandboxArea> lawn = FindComponent<SandboxArea>();
        if (lawn && !lawn->uniqueOverlaps.empty())
            HubPlayer(launch.seat).PutAway(*lawn->uniqueOverlaps.back());
        else
            HubPlayer(launch.seat).CloseLawn();
        launch.game.Run(0.5f);
    } else if (IsSetAsideByDebugTools() && !CharacterInputManager::Instance()->IsInputLocked()) {
        // Under a line of dialogue or a comic nothing pauses, so those are played on first.
        UndoDebugTools(launch);
    } else if (!ClickOnIfNothingSelected(launch)) {
        HudPlayer(launch.seat).CloseHotbar();
        launch.player.MakeMove();
    }
}

/// Whether the player answers the keys: walks, or at least turns, since enemies may hem a player in.
bool CanWalk(Launch& launch) {
    return std::ranges::any_of(std::array{Key::S, Key::A, Key::W, Key::D}, [&launch](Key key) {
        if (!Situation::HasControl())
            return false;
        const Ref<SceneObject> player = StartedGame::Player().Owner();
        const Vec2 start = player->Position2D();
        const bool facedRight = player->LocalScale().x > 0;
        launch.hands.Hold(key, 0.3f);
        return player && (Distance(player->Position2D(), start) > 0.3f || (player->LocalScale().x > 0) != facedRight);
    });
}

}

void Monkey(Run& run, const std::vector<std::string>& saves) {
    constexpr int boutsPerLaunch = 4;
    constexpr int longestBoutFrames = 1800;
    constexpr std::uint64_t patienceMinutes = 10;
    RandomGenerator random(run.options.seed);
    for (std::uint64_t played = 0; played < run.options.monkeyFrames;) {
        Launch& launch = run.Relaunch(saves.at(random.Range(0, Count(saves))));
        launch.menus.PlaySlot(0);
        RandomPlayer monkey(launch, random);
        for (int bout = 0; bout < boutsPerLaunch && !launch.game.QuitRequested(); ++bout) {
            const std::uint64_t start = run.frames;
            for (const std::uint64_t end = start + random.Range(1, longestBoutFrames); run.frames < end;)
                monkey.MakeMove();
            played += run.frames - start;
            monkey.LetGo();

            // No quest need move on under a monkey, so what is timed is only the way back to control, which may lead
            // through a dialogue, a fight or a minigame.
            for (const std::uint64_t letGo = run.frames; !launch.game.QuitRequested() && !CanWalk(launch);) {
                if (run.frames - letGo > patienceMinutes * 60 * Time::TargetFrameRate())
                    throw std::runtime_error(
                        fmt::format("the player has not got control back in {} minutes", patienceMinutes));
                run.NoteProgress();
                StepTowardsControl(launch);
            }
            run.NoteProgress();
        }
    }
}

}
