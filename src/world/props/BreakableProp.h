#pragma once

#include "characters/entities/Entity.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

/// A prop that can be smashed. It stays away for the entity manager's respawn time, also when its scene is loaded anew.
class BreakableProp : public Entity {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Template> onDestroyedEffectTemplate;
    std::string onDestroyedEffectTemplateName;

protected:
    void OnCreated() override;
    void DeathEffect() override;

private:
    /// What the prop is remembered by, within its scene.
    Engine::Vec3i RoundedPosition() const;
};

}
