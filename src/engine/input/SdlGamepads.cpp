/*
 * Translates SDL's controller events into reports on gamepad devices and keeps the list that ties
 * an SDL pad to its device. Buttons and axes are fed to the device and wait in the input system's
 * queue. An unplugged pad loses its SDL handle but keeps its entry, so that Open can later give
 * the same device to a pad of the same model.
 */
#include "engine/input/SdlGamepads.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cstring>

namespace Brindlecove::Engine {

namespace {

/// Worn sticks neither rest at the centre nor reach the rim.
constexpr float stickRest = 0.18f;
constexpr float stickRim = 0.92f;

float ReadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

Vec2 ReadStick(SDL_GameController* pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    // SDL counts y downwards, so it is negated to make up positive.
    const Vec2 raw(ReadAxis(pad, x), -ReadAxis(pad, y));
    const float length = glm::length(raw);
    if (length <= stickRest)
        return Vec2(0);
    // Rescales the length between rest and rim to 0..1 and keeps the direction. A length of 0.55
    // gives (0.55 - 0.18) / (0.92 - 0.18) = 0.5, and anything past the rim gives 1.
    return raw / length * std::min((length - stickRest) / (stickRim - stickRest), 1.0f);
}

void FeedAxis(Gamepad& device, SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // An event names one axis, but the stick control holds both, so the pair is read anew from the
    // pad.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY)
        device.leftStick.Feed(ReadStick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    else if (axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY)
        device.rightStick.Feed(ReadStick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    else
        (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? device.leftTrigger : device.rightTrigger)
            .FeedButton(ReadAxis(pad, axis) >= InputControl::pressPoint);
}

void FeedButton(Gamepad& device, const SDL_ControllerButtonEvent& event) {
    const std::pair<SDL_GameControllerButton, InputControl*> buttons[]{
        {SDL_CONTROLLER_BUTTON_A, &device.buttonSouth},
        {SDL_CONTROLLER_BUTTON_B, &device.buttonEast},
        {SDL_CONTROLLER_BUTTON_X, &device.buttonWest},
        {SDL_CONTROLLER_BUTTON_Y, &device.buttonNorth},
        {SDL_CONTROLLER_BUTTON_START, &device.start},
        {SDL_CONTROLLER_BUTTON_BACK, &device.select},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &device.leftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &device.rightShoulder},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, &device.leftStickPress},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, &device.rightStickPress},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, &device.dpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, &device.dpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &device.dpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &device.dpadRight},
    };
    for (const auto& [button, control] : buttons)
        if (button == event.button)
            control->FeedButton(event.type == SDL_CONTROLLERBUTTONDOWN);
}

bool IsDualShock(SDL_GameController* pad) {
    const SDL_GameControllerType type = SDL_GameControllerGetType(pad);
    return type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
}

}

SdlGamepads::SdlGamepads(InputSystem& input) : input(input) {
    available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available)
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
    // The handles must be closed while SDL's subsystem still runs; left to the member's own
    // destructor, they would be closed after it had quit.
    pads.clear();
    if (available)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For this event SDL gives a device index; for a removal the same field is an instance id.
        Open(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (Pad* pad = Find(event.cdevice.which)) {
            pad->handle.reset();
            input.Disconnect(*pad->device);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* pad = Find(event.caxis.which))
            FeedAxis(*pad->device, pad->handle.get(), static_cast<SDL_GameControllerAxis>(event.caxis.axis));
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Pad* pad = Find(event.cbutton.which))
            FeedButton(*pad->device, event.cbutton);
        break;
    default:
        break;
    }
}

void SdlGamepads::Open(int deviceIndex) {
    Pad opened{{nullptr, &SDL_GameControllerClose},
               SDL_JoystickGetDeviceInstanceID(deviceIndex),
               SDL_JoystickGetDeviceGUID(deviceIndex)};
    if (Find(opened.id))
        return;
    opened.handle.reset(SDL_GameControllerOpen(deviceIndex));
    if (!opened.handle) {
        Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
        return;
    }

    // The GUID stands for a model, not a single pad. With two alike unplugged, the first entry in
    // the list is taken, whichever of them came back.
    const auto lost = std::ranges::find_if(pads, [&](const Pad& pad) {
        return !pad.handle && std::memcmp(&pad.model, &opened.model, sizeof pad.model) == 0;
    });
    if (lost != pads.end()) {
        // The device is copied out first, since erasing ends the old entry. The new one pushed
        // below replaces it, so the device keeps a single entry.
        opened.device = lost->device;
        pads.erase(lost);
        input.Reconnect(*opened.device);
    } else if (IsDualShock(opened.handle.get())) {
        opened.device = &input.AddDevice<DualShockGamepad>();
    } else {
        opened.device = &input.AddDevice<Gamepad>();
    }
    pads.push_back(std::move(opened));
}

SdlGamepads::Pad* SdlGamepads::Find(SDL_JoystickID id) {
    // An unplugged entry keeps its old id, so the handle is checked too, and callers may use it
    // without a null test. The pointer holds only until the list changes.
    const auto pad = std::ranges::find_if(pads, [&](const Pad& known) { return known.handle && known.id == id; });
    return pad == pads.end() ? nullptr : &*pad;
}

}
