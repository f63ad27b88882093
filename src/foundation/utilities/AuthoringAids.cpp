/*
 * Disables the object's Renderer at begin; the object itself stays active.
 */
#include "foundation/utilities/AuthoringAids.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace Brindlecove {

using namespace Engine;

void AutoHideRenderer::OnBegin() {
    GetComponent<Renderer>()->SetEnabled(false);
}

}
