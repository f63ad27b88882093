/*
 * Keeps each active renderer in the render system's list, from which frames are built, and gives
 * subclasses their shared fields, a material of their own and a world box.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace Brindlecove::Engine {

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("material", material);
}

Rect Renderer::Bounds() const {
    return WorldBox({});
}

Ref<Material> Renderer::OwnMaterial() {
    if (!ownMaterial)
        ownMaterial = std::make_unique<Material>();
    // Copies only when another material is in place, so changes made through an earlier call
    // survive.
    if (material && material.Get() != ownMaterial.get()) {
        ownMaterial->color = material->color;
        ownMaterial->blend = material->blend;
        ownMaterial->sortingOffset = material->sortingOffset;
    }
    material = ownMaterial.get();
    return material;
}

void Renderer::OnActivated() {
    GetSystem<RenderSystem>().renderers.push_back(this);
}

void Renderer::OnDeactivated() {
    std::erase(GetSystem<RenderSystem>().renderers, this);
}

Rect Renderer::WorldBox(const Rect& local) const {
    const Mat4& toWorld = DrawnToWorld();
    const Vec2 center(toWorld * glm::vec4(local.Center(), 0, 1));
    // Adds the absolute extents of both axes, so the box encloses a turned rectangle too: a 2 by 2
    // square at 45 degrees gets a half of about 1.41.
    const Vec2 half =
        (glm::abs(Vec2(toWorld[0]) * local.Size().x) + glm::abs(Vec2(toWorld[1]) * local.Size().y)) / 2.0f;
    return {center - half, center + half};
}

}
