#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <memory>
#include <string>

union SDL_Event;
struct SDL_Renderer;

namespace Brindlecove::Engine {

/// The game's resizable, high-DPI window, and the source of the platform's events.
///
/// A headless window is only a size until somebody asks for its renderer, which then draws off screen.
class Window : public System {
public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 720;

    /// Throws `std::runtime_error`, with a line for the player, when a real window cannot be opened.
    Window(const std::string& title, bool headless);
    ~Window() override;

    /// Raises `sdlEvent` for all that has happened since the last frame.
    void OnInput() override;

    /// The size in real pixels.
    Vec2i PixelSize() const { return pixelSize; }
    void Resize(int width, int height);
    /// False while nobody can see the window: headless, hidden or minimised.
    bool IsVisible() const;

    /// Converts a position in a mouse event (window points from the upper left) to a screen point.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;

    /// Makes the renderer, which can take a while, and leaves the sizes as they are: they may be read on another thread
    /// meanwhile. `NativeRenderer` then measures the window by the renderer.
    void OpenRenderer();
    SDL_Renderer* NativeRenderer();
    /// Whether the window still holds its picture after showing it, so that the next frame need only paint what
    /// changed. Known once the renderer is made.
    bool KeepsPicture() const;

    Event<const SDL_Event&> sdlEvent;

private:
    struct Native;

    void Measure();

    bool headless;
    Vec2i pixelSize{defaultWidth, defaultHeight};
    Vec2i pointSize{defaultWidth, defaultHeight};
    bool isMeasuredByRenderer = false;
    bool keepsPicture = false;
    std::unique_ptr<Native> native;
};

}
