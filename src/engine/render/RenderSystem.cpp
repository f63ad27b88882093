#include "engine/render/RenderSystem.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

#include <future>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Brindlecove::Engine {

namespace {

void Draw(Renderer& renderer, DrawList& list) {
    const Material* material = renderer.material.Get();
    list.SetTransform(renderer.DrawnToWorld());
    list.SetTint(material ? material->color : Color::White());
    list.SetBlendMode(material ? material->blend : BlendMode::Normal);
    Guarded(renderer, "Draw", [&] { renderer.Draw(list); });
    list.ClearClips();
}

/// The first frame is built on another thread, whose share of the allocator keeps the pages that it freed: the
/// bitmaps, once they are textures, and the rasteriser's scraps. Nothing else would use them again.
void ReturnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}

RenderSystem::RenderSystem(Window& window) : window(window) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::OnDraw() {
    if (!window.IsVisible())
        return;
    const bool isFirst = !painter;
    const Frame* built = painter ? &BuildFrame(Atlas::Quality::KeepFrameRate) : StartDriver();
    if (!built)
        return;
    GetPainter().Present(*built);
    presented.Presented();
    if (isFirst)
        ReturnFreedPages();
}

const Frame* RenderSystem::StartDriver() {
    // Starting the graphics driver takes about as long as building the first frame, and neither needs the other: the
    // frame's pictures wait for their textures until the painter is made, on this thread.
    auto building = std::async(std::launch::async, [this] { return &BuildFrame(Atlas::Quality::KeepFrameRate); });
    const Vec2i size = window.PixelSize();
    try {
        window.OpenRenderer();
    } catch (...) {
        // Nothing can be shown: the game stops with the driver's message.
        building.wait();
        Host::Fail(std::current_exception());
        return nullptr;
    }
    const Frame* built = building.get();
    // The renderer may count the window's pixels otherwise than the window did, which only now is measured: the
    // building read the size.
    window.NativeRenderer();
    return window.PixelSize() == size ? built : &BuildFrame(Atlas::Quality::KeepFrameRate);
}

Bitmap RenderSystem::Capture() {
    return GetPainter().Capture(BuildFrame());
}

const Frame& RenderSystem::BuildFrame(Atlas::Quality quality) {
    beforeDraw.Raise();
    atlas.BeginFrame(quality);

    const Ref<Camera> camera = Camera::Main();
    frame.size = window.PixelSize();
    frame.background = camera ? camera->backgroundColor : Color::Black();
    for (DrawList* list : {&frame.lit, &frame.lights, &frame.unlit})
        list->Reset(Vec2(frame.size), camera ? camera->WorldToScreen() : Mat4(1));

    for (const auto& [renderer, isLit] : order.Sort(renderers, groups))
        if (camera || renderer->IsOverlay())
            Draw(*renderer, isLit ? frame.lit : frame.unlit);
    if (leavesOutHidden) {
        frame.lit.LeaveOutHidden();
        frame.unlit.LeaveOutHidden();
    }
    frame.ambientLight.reset();
    if (camera && !lights.empty())
        frame.ambientLight = DrawLights(frame.lights, lights, shadowCasters);
    atlas.RasteriseWaiting();

    afterDraw.Raise();
    return frame;
}

Painter& RenderSystem::GetPainter() {
    if (!painter)
        painter = std::make_unique<Painter>(window.NativeRenderer(), atlas, window.KeepsPicture());
    return *painter;
}

}
