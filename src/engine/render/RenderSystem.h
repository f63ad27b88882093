#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Frame.h"
#include "engine/render/FrameCounter.h"

#include <memory>
#include <vector>

namespace Brindlecove::Engine {

class Camera;
class Light2D;
class Painter;
class ShadowCaster2D;
class Window;

/// Draws the scene: into the window once a frame while it can be seen, and into a bitmap when asked.
class RenderSystem : public System {
public:
    explicit RenderSystem(Window& window);
    ~RenderSystem() override;

    void OnDraw() override;

    /// The scene as it stands, at the screen's size.
    Bitmap Capture();
    /// Sorts the scene and collects its triangles, which needs no graphics card. The frame holds until the next is
    /// built.
    const Frame& BuildFrame(Atlas::Quality quality = Atlas::Quality::Exact);

    /// Raised around the building of each frame, for whoever moves things for the picture alone.
    Event<> beforeDraw;
    Event<> afterDraw;

    /// The active components, in the order in which they became so. They enter and leave these lists themselves.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<SortingGroup*> groups;
    std::vector<Light2D*> lights;
    std::vector<ShadowCaster2D*> shadowCasters;
    /// Whether a frame leaves out what opaque pictures painted after it hide wholly. A check turns it off to see that
    /// no picture changes.
    bool leavesOutHidden = true;

private:
    Painter& GetPainter();
    /// Makes the window's renderer and builds the first frame, both at once; none when there can be no renderer.
    const Frame* StartDriver();

    Window& window;
    Atlas atlas;
    DrawOrder order;
    Frame frame{atlas};
    std::unique_ptr<Painter> painter;
    FrameCounter presented;
};

}
