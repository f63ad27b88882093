#pragma once

namespace Brindlecove {

namespace Engine {
class TypeRegistry;
}

/// Every type of the game that content can name.
void RegisterGameTypes(Engine::TypeRegistry& types);

// One for each subsystem, defined in its folder.
void RegisterFoundationTypes(Engine::TypeRegistry& types);
void RegisterCharacterTypes(Engine::TypeRegistry& types);
void RegisterCombatTypes(Engine::TypeRegistry& types);
void RegisterWorldTypes(Engine::TypeRegistry& types);
void RegisterQuestTypes(Engine::TypeRegistry& types);
void RegisterMinigameTypes(Engine::TypeRegistry& types);
void RegisterInterfaceTypes(Engine::TypeRegistry& types);
void RegisterServiceTypes(Engine::TypeRegistry& types);

}
