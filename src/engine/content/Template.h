#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Json.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {

/// An authored object tree that `Instantiate` copies. It is built on first use and stays dormant: its components can be
/// read, but get no hooks.
class Template : public Asset {
public:
    SceneObject& Root();
    template <class T>
    Ref<T> GetComponent() {
        return Root().GetComponent<T>();
    }

    /// True while its own file is being turned into objects.
    bool IsBeingBuilt() const { return building; }

protected:
    void Read(const Json& json, FieldReader&) override { source = json; }

private:
    Json source;
    std::unique_ptr<SceneObject> root;
    bool building = false;
};

/// A scene file: the children of its root become the roots of the world.
class Scene : public Template {};

}
