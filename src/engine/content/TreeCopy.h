#pragma once

#include <memory>

namespace Brindlecove::Engine {

class SceneObject;

/// A dormant copy of an object and all below it. References inside the tree point into the copy; others stay.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

}
