#pragma once

#include "engine/core/Component.h"
#include "foundation/saves/SerializablePlayerData.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {
class LevelDef;
}

namespace Brindlecove::UI::Menus {

/// The line of a save slot that says where the game stands.
class SaveSlotStatsElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Hydrate(const std::optional<SerializablePlayerData>& playerData,
                 const std::vector<Engine::Ref<LevelDef>>& levelDefs);

    Engine::Ref<Engine::Text> Level() const { return _level; }
    Engine::Ref<Engine::Text> Currency() const { return _currency; }
    /// Keeps its authored text: the game does not measure play time.
    Engine::Ref<Engine::Text> Playtime() const { return _playtime; }

private:
    Engine::Ref<Engine::Text> _level;
    Engine::Ref<Engine::Text> _currency;
    Engine::Ref<Engine::Text> _playtime;
};

}
