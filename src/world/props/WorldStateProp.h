#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {
class Collider2D;
class Renderer;
class Sprite;
}

namespace Brindlecove {

class WorldStateProp;

enum class EnableDisablePreference { Enable, Disable, NoChange };

/// How a prop looks and blocks while the world is in one state.
struct WorldStateItemDef {
    void Describe(Engine::Fields& fields);

    /// An empty one always matches.
    std::string worldStateString;
    EnableDisablePreference enableCollider = EnableDisablePreference::Enable;
    EnableDisablePreference enableRenderer = EnableDisablePreference::Enable;
    /// None keeps the picture.
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Event<Engine::Ref<WorldStateProp>, std::string> onStateApplied;
};

/// Shows, hides, blocks, unblocks or changes its picture by the world states that quests set.
class WorldStateProp : public Engine::Component {
public:
    using PropEvent = Engine::Event<Engine::Ref<WorldStateProp>>;

    void Describe(Engine::Fields& fields) override;

    /// Goes back to how it began, and then applies every record that matches; a later one wins.
    void OnWorldStateChanged();
    void ApplyState(WorldStateItemDef& state);
    /// A record of how it is now.
    WorldStateItemDef GetDefaultState() const;

    std::vector<WorldStateItemDef> worldStateDefs;
    PropEvent onColliderEnabled;
    PropEvent onColliderDisabled;
    PropEvent onRendererEnabled;
    PropEvent onRendererDisabled;
    PropEvent onSpriteChanged;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    void SetSolid(bool isSolid);
    void SetVisible(bool isVisible);

    Engine::Ref<Engine::Renderer> objectRenderer;
    Engine::Ref<Engine::Collider2D> objectCollider;
    WorldStateItemDef defaultState;
};

}
