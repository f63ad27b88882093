/*
 * Enters the light in the render system's list on activation and takes it out on deactivation. The
 * list holds bare pointers, so each activation needs its deactivation.
 */
#include "engine/render/Light2D.h"

#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"

namespace Brindlecove::Engine {

void Light2D::Describe(Fields& fields) {
    fields("lightType", lightType);
    fields("color", color);
    fields("intensity", intensity);
    fields("innerRadius", innerRadius);
    fields("outerRadius", outerRadius);
    fields("castsShadows", castsShadows);
}

void Light2D::OnActivated() {
    GetSystem<RenderSystem>().lights.push_back(this);
}

void Light2D::OnDeactivated() {
    std::erase(GetSystem<RenderSystem>().lights, this);
}

}
