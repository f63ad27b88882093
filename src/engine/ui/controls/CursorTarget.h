#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace Brindlecove::Engine {

/// Something that a software cursor, steered by keys, a d-pad or a stick, goes straight to, as a menu's focus goes from
/// control to control. While any target is on the screen the cursor jumps from one to the next instead of gliding.
class CursorTarget : public Component {
public:
    enum class Use {
        Press,   ///< The click presses it for as long as the click is held, as a button is pressed.
        PickUp,  ///< The click picks it up, and the next click puts it down wherever the cursor then is.
        PutDown, ///< A place for what is picked up: while something is held, the cursor goes only to these.
    };

    void Describe(Fields& fields) override;

    /// The box that it takes up on the screen, in pixels: its rectangle's, or a point where it stands under the main
    /// camera. None while it is off the screen.
    std::optional<Rect> ScreenBox() const;

    /// The targets that are active and on the screen.
    static std::vector<Ref<CursorTarget>> OnScreen();

    Use use = Use::Press;
    /// Optional: shown while the software cursor stands on it, so that what the keys or a stick have reached is plain
    /// to see, and hidden otherwise.
    Ref<SceneObject> mark;
};

}
