/*
 * Declares the call that adds the interface's component types to a registry.
 */
#pragma once

namespace Brindlecove::Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}
