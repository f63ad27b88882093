/*
 * Lists the caster with the render system while it is active, for the lights of each frame. The
 * list holds bare pointers, so deactivation must remove it.
 */
#include "engine/render/ShadowCaster2D.h"

#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"

namespace Brindlecove::Engine {

void ShadowCaster2D::Describe(Fields& fields) {
    fields("shape", shape);
    fields("selfShadows", selfShadows);
}

void ShadowCaster2D::OnActivated() {
    GetSystem<RenderSystem>().shadowCasters.push_back(this);
}

void ShadowCaster2D::OnDeactivated() {
    std::erase(GetSystem<RenderSystem>().shadowCasters, this);
}

}
