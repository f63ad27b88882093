#pragma once

#include <memory>
#include <string_view>

namespace Brindlecove::Engine {

class Asset;
class Component;
class Json;
class SceneObject;

/// Turns the JSON of a template or scene into a dormant tree. What is faulty is reported and left out.
std::unique_ptr<SceneObject> ReadObjectTree(const Asset& file, const Json& json);

/// The component that content writes as "Tween2D", or as "Tween2D#2" for the second of its type.
Component* FindComponentByKey(const SceneObject& object, std::string_view key);

}
