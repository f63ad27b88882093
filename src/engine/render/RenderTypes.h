/*
 * Lets a type registry learn the render types through one call.
 */
#pragma once

namespace Brindlecove::Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}
