/*
 * Asks the window for its pixel size on each call and stores nothing.
 */
#include "engine/render/Screen.h"

#include "engine/core/System.h"
#include "engine/platform/Window.h"

namespace Brindlecove::Engine::Screen {

int Width() {
    return GetSystem<Window>().PixelSize().x;
}

int Height() {
    return GetSystem<Window>().PixelSize().y;
}

Vec2 Size() {
    return GetSystem<Window>().PixelSize();
}

float Aspect() {
    // Taken as floats, so 1920 by 1080 gives about 1.78, not 1.
    const Vec2 size = Size();
    return size.x / size.y;
}

}
