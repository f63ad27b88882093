/*
 * Turns SDL events into reports on the input system's keyboard, mouse and touchscreen. The
 * constructor subscribes `Translate` to the window's event; it sorts events by type to the
 * handlers for keys, mouse and fingers, and passes the rest to the gamepads. Events that SDL
 * derives from another device are dropped on the way, so that one action does not count twice. In
 * the other direction, `OnInput` brings SDL's cursor and text input in line with what the input
 * system asks for.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/InputSystem.h"
#include "engine/input/SdlGamepads.h"
#include "engine/platform/Window.h"

#include <SDL.h>

namespace Brindlecove::Engine {

namespace {

// Needs the letters, and the digits 1 to 9, to be consecutive in `Key`: the keycode of "c" is 2
// above `SDLK_a`, so it gives `Key::A` + 2.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

/// Letters go by what is printed on the key, so that prompts are right in every layout. Where that is no Latin letter,
/// and for digits, they go by the key's place.
Key ToKey(const SDL_Keysym& key) {
    constexpr SDL_Keycode lastAscii = 127;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return KeyAfter(Key::A, key.sym - SDLK_a);
    // A Cyrillic letter has a keycode above 127, so its place decides. A comma in a letter's place
    // has a lower one and does not become a letter.
    if (key.sym > lastAscii && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return KeyAfter(Key::A, key.scancode - SDL_SCANCODE_A);
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return KeyAfter(Key::Digit1, key.scancode - SDL_SCANCODE_1);
    // SDL numbers the scancodes from 1 to 9 and puts 0 after them, so 0 does not fit the range
    // above.
    if (key.scancode == SDL_SCANCODE_0)
        return Key::Digit0;

    static constexpr std::pair<SDL_Keycode, Key> named[]{
        {SDLK_SPACE, Key::Space},      {SDLK_RETURN, Key::Enter},      {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},    {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},    {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
        {SDLK_UP, Key::UpArrow},       {SDLK_DOWN, Key::DownArrow},    {SDLK_LEFT, Key::LeftArrow},
        {SDLK_RIGHT, Key::RightArrow}, {SDLK_LSHIFT, Key::Shift},      {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},    {SDLK_RCTRL, Key::Control},     {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},         {SDLK_CAPSLOCK, Key::CapsLock},
    };
    for (const auto& [code, own] : named)
        if (code == key.sym)
            return own;
    return Key::Other;
}

/// A laptop's touch pad has fingers too, but they move the mouse.
bool IsTouchPad(SDL_TouchID device) {
    // SDL must not be asked for the type of a device that it does not list.
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index)
        if (SDL_GetTouchDevice(index) == device)
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    // A device that is not listed counts as no touch pad, so its fingers are reported.
    return false;
}

// SDL allocates the text and wants it back through `SDL_free`. The returned string is a copy, made
// before `text` frees the original.
std::string ClipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

}

SdlInput::SdlInput(Window& window, InputSystem& input)
    : window(window), input(input), gamepads(std::make_unique<SdlGamepads>(input)) {
    window.sdlEvent.Add(this, &SdlInput::Translate);
}

// Defined here because deleting `gamepads` needs the complete `SdlGamepads`, which the header only
// declares.
SdlInput::~SdlInput() = default;

void SdlInput::OnInput() {
    // `SDL_QUERY` reads the state without changing it, so SDL is told only of a difference.
    if (input.CursorVisible() != (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE))
        SDL_ShowCursor(input.CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    if (input.TextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE))
        input.TextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event);
        break;
    case SDL_TEXTINPUT:
        // Typed characters arrive here, with layout and dead keys applied; `TranslateKey` leaves
        // them out so that they are not fed twice.
        input.FeedKeystroke({event.text.text});
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        TranslateMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event);
        break;
    default:
        gamepads->Translate(event);
    }
}

void SdlInput::TranslateKey(const SDL_Event& event) {
    const Key key = ToKey(event.key.keysym);
    const bool down = event.type == SDL_KEYDOWN;
    // A repeat is no new press for the button, but it goes on to the text below, so a held
    // Backspace keeps deleting.
    if (!event.key.repeat)
        input.GetKeyboard()[key].FeedButton(down);
    if (!down || !input.TextInputActive())
        return;

    const bool shift = event.key.keysym.mod & KMOD_SHIFT;
    const bool control = event.key.keysym.mod & KMOD_CTRL;
    if (control && key == Key::V) {
        // The whole clipboard goes in as one keystroke. With an empty clipboard, Ctrl+V still ends
        // here and is not fed as a key.
        if (std::string pasted = ClipboardText(); !pasted.empty())
            input.FeedKeystroke({std::move(pasted)});
        return;
    }
    // The Enter that began the editing may still be held, and must not end it by repeating.
    const bool repeatsEnter = event.key.repeat && key == Key::Enter;
    if ((control || !TypesCharacter(key)) && !repeatsEnter)
        input.FeedKeystroke({{}, key, shift, control});
}

void SdlInput::TranslateMouse(const SDL_Event& event) {
    // SDL repeats every touch as a mouse event; all three kinds of event begin with the same fields.
    if (event.motion.which == SDL_TOUCH_MOUSEID)
        return;
    Mouse& mouse = input.GetMouse();
    if (event.type == SDL_MOUSEWHEEL) {
        mouse.scroll.Feed({event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        mouse.position.Feed(window.ToScreenPoint(Vec2(event.motion.x, event.motion.y)));
    } else if (event.button.button <= SDL_BUTTON_RIGHT) {
        // SDL numbers left 1, middle 2 and right 3, so what is neither left nor right here is the
        // middle. The condition above drops the side buttons from 4 up.
        InputControl& button = event.button.button == SDL_BUTTON_LEFT    ? mouse.leftButton
                               : event.button.button == SDL_BUTTON_RIGHT ? mouse.rightButton
                                                                         : mouse.middleButton;
        // The position goes first, so that the press is reported where it happened.
        mouse.position.Feed(window.ToScreenPoint(Vec2(event.button.x, event.button.y)));
        button.FeedButton(event.type == SDL_MOUSEBUTTONDOWN);
    }
}

void SdlInput::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL can also repeat the mouse as a finger, which `TranslateMouse` has already reported.
    if (finger.touchId == SDL_MOUSE_TOUCHID || IsTouchPad(finger.touchId))
        return;
    // SDL measures fingers from 0 to 1 from the top left, hence the flip: in a window of 1920 by
    // 1080 pixels, (0.25, 0.1) becomes (480, 972).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(window.PixelSize());
    input.FindOrAddDevice<Touchscreen>().FeedTouch(finger.fingerId, position, event.type != SDL_FINGERUP);
}

}
