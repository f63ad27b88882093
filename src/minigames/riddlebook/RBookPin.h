#pragma once

#include "engine/content/Template.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace Brindlecove {

/// What obstacles and goals share: each stands upright on the sphere, tied to its centre by a line that is fainter on
/// the far side.
class RBookPin : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whether it is on the viewer's half of the sphere.
    bool IsInFront() const;

    /// Its holder, at the sphere's centre.
    Engine::Ref<Engine::SceneObject> father;
    Engine::Ref<Engine::SceneObject> center;
    Engine::Ref<Engine::LineRenderer> line;
    Engine::Ref<Engine::Material> lineMaterial;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

    void CreateLine(std::string name, Engine::Color color);
    void UpdateLine();
    void StandUpright();
    void SpawnEffect(const Engine::Ref<Engine::Template>& effect);
};

}
