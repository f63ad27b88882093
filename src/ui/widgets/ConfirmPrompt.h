#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace Brindlecove::Engine {
class Image;
class SceneObject;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

/// A badge with the key or gamepad button that presses the focused button, while the keys or a gamepad are in use,
/// and nothing while the player points, who simply presses the button. It follows the device as the prompts do.
///
/// It is authored on one button of a panel, and sits on whichever button of that panel has the focus, since that is
/// the one that the confirm key presses: the authored button, where it rests, or any other that the focus moves to.
/// The panel is the part of the interface around the button that the focus is kept in, or else its menu page or
/// canvas.
/// While the focus is on no button of the panel (a swatch, a slider, nothing), the confirm key presses none of them
/// and the badge is hidden.
class ConfirmPrompt : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// The button that wears the badge now, or none while there is no badge to show.
    Engine::Ref<Engine::SceneObject> Wearer() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    void Show();
    /// The button of the panel that the confirm key presses now, or none.
    Engine::Ref<Engine::SceneObject> Pressed() const;
    void MoveTo(Engine::SceneObject& button);

    /// Where the badge is authored to sit on its own button, taken before it first moves.
    struct Rest {
        Engine::Vec2 anchorMin, anchorMax, pivot, position;
    };
    std::optional<Rest> rest;

    Engine::Ref<Services::PlayerControlsInputService> _inputService;
    /// Its own object is switched off while there is no badge to show.
    Engine::Ref<Engine::Image> _badge;
};

}
