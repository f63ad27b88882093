/*
 * Offers the one call that registers the engine's own types.
 */
#pragma once

namespace Brindlecove::Engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}
