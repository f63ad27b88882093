#include "engine/render/RenderSystem.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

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

}

RenderSystem::RenderSystem(Window& window) : window(window) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::OnDraw() {
    if (window.IsVisible()) {
        GetPainter().Present(BuildFrame(Atlas::Quality::KeepFrameRate));
        presented.Presented();
    }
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
    frame.ambientLight.reset();
    if (camera && !lights.empty())
        frame.ambientLight = DrawLights(frame.lights, lights, shadowCasters);
    atlas.RasteriseWaiting();

    afterDraw.Raise();
    return frame;
}

Painter& RenderSystem::GetPainter() {
    if (!painter)
        painter = std::make_unique<Painter>(window.NativeRenderer(), atlas);
    return *painter;
}

}
