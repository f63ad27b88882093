#include "engine/platform/Window.h"

#include "engine/core/Host.h"

#include <SDL.h>
#include <SDL_egl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace Brindlecove::Engine {

namespace {

constexpr int smallestWidth = 640;
constexpr int smallestHeight = 360;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag(flag) {
        if (SDL_InitSubSystem(flag) != 0)
            Fail("Could not open the display");
    }
    ~Subsystem() { SDL_QuitSubSystem(flag); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 flag;
};

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

constexpr const char* softwareDrawingThreads = "LP_NUM_THREADS";
constexpr unsigned mostSoftwareDrawingThreads = 6;

/// The software renderer draws on a thread for each core, and with many cores much of their time goes on sharing
/// out the work: six keep every scene at full frame rate, the lit caves too, for less processor time. It is told so
/// while it starts, and no program that the game opens inherits it; the player's own setting stands, and a graphics
/// card's driver ignores it.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool headless) {
    if (headless)
        return SDL_CreateRenderer(window, -1, 0);
    const bool isOurs = !std::getenv(softwareDrawingThreads);
    if (isOurs) {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, mostSoftwareDrawingThreads);
        setenv(softwareDrawingThreads, std::to_string(threads).c_str(), 0);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (isOurs)
        unsetenv(softwareDrawingThreads);
    return renderer;
}

template <typename Function>
Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

/// Asks the driver to keep the window's picture once it is shown. Only EGL can promise that: elsewhere what the window
/// held is lost, and each picture is painted whole into it from a copy kept of it.
bool KeepPictureOnceShown() {
    void* const egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!egl)
        return false;
    const auto currentDisplay = Find<EGLDisplay()>(egl, "eglGetCurrentDisplay");
    const auto currentSurface = Find<EGLSurface(EGLint)>(egl, "eglGetCurrentSurface");
    const auto setAttribute = Find<EGLBoolean(EGLDisplay, EGLSurface, EGLint, EGLint)>(egl, "eglSurfaceAttrib");
    const auto query = Find<EGLBoolean(EGLDisplay, EGLSurface, EGLint, EGLint*)>(egl, "eglQuerySurface");
    bool keeps = false;
    if (currentDisplay && currentSurface && setAttribute && query) {
        const EGLDisplay display = currentDisplay();
        const EGLSurface surface = currentSurface(EGL_DRAW);
        EGLint behaviour = 0;
        keeps = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
                setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
                query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE && behaviour == EGL_BUFFER_PRESERVED;
    }
    dlclose(egl);
    return keeps;
}

}

struct Window::Native {
    void OpenWindow(const std::string& title, bool headless) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
        if (headless)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) // Wayland would only complain.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen", SDL_HINT_DEFAULT);
        // Only through EGL can the window be asked to keep its picture once shown.
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
        video.emplace(SDL_INIT_VIDEO);
        if (!headless && FellBackOnNoDisplay())
            throw std::runtime_error("There is no display to open a window on");

        // Nothing is drawn with a depth test, and a software driver would keep a depth buffer the size of the
        // window for it, 3.5 MiB at 1280 x 720.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth,
                                      defaultHeight, flags));
        if (!window)
            Fail("Could not open a window");
        SDL_SetWindowMinimumSize(window.get(), smallestWidth, smallestHeight);
    }

    void OpenRenderer(bool headless) {
        renderer.reset(CreateRenderer(window.get(), headless));
        if (!renderer)
            Fail("Could not draw in the window");
    }

    Subsystem events{SDL_INIT_EVENTS};
    std::optional<Subsystem> video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
};

Window::Window(const std::string& title, bool headless) : headless(headless) {
    // SDL turns SIGINT and SIGTERM into a request to quit. That suits the game, but a test or a tool should just stop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    native = std::make_unique<Native>();
    if (!headless) {
        // The renderer waits for the first picture, which can be made while the graphics driver starts.
        native->OpenWindow(title, false);
        Measure();
    }
}

Window::~Window() = default;

void Window::OnInput() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Host::Quit();
        else if (event.type == SDL_WINDOWEVENT && !headless)
            Measure();
        sdlEvent.Raise(event);
    }
}

void Window::Resize(int width, int height) {
    pixelSize = pointSize = glm::max(Vec2i(width, height), 1);
    if (!headless) {
        SDL_SetWindowSize(native->window.get(), pointSize.x, pointSize.y);
        Measure();
    }
}

bool Window::IsVisible() const {
    return !headless && !(SDL_GetWindowFlags(native->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
    const Vec2 pixel = windowPoint * (Vec2(pixelSize) / Vec2(pointSize));
    return {pixel.x, static_cast<float>(pixelSize.y) - pixel.y};
}

void Window::OpenRenderer() {
    if (!native->window)
        native->OpenWindow("", headless);
    if (!native->renderer) {
        native->OpenRenderer(headless);
        keepsPicture = !headless && KeepPictureOnceShown();
    }
}

SDL_Renderer* Window::NativeRenderer() {
    OpenRenderer();
    if (!headless && !isMeasuredByRenderer)
        Measure();
    return native->renderer.get();
}

bool Window::KeepsPicture() const {
    return keepsPicture;
}

void Window::Measure() {
    SDL_GetWindowSize(native->window.get(), &pointSize.x, &pointSize.y);
    isMeasuredByRenderer = native->renderer != nullptr;
    if (isMeasuredByRenderer)
        SDL_GetRendererOutputSize(native->renderer.get(), &pixelSize.x, &pixelSize.y);
    else
        SDL_GetWindowSizeInPixels(native->window.get(), &pixelSize.x, &pixelSize.y);
    pointSize = glm::max(pointSize, 1);
    pixelSize = glm::max(pixelSize, 1);
}

}
