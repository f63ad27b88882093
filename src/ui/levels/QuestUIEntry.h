#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {
class QuestGraph;
}

namespace Brindlecove::UI {

/// One line of a level's list of quests. Its colour says how far the player has come; a locked quest keeps its name
/// secret.
class QuestUIEntry : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<QuestGraph> Quest() const { return _quest; }
    void SetQuest(const Engine::Ref<QuestGraph>& quest);

    Engine::Color CompleteColor() const { return _completedColor; }
    Engine::Color LockedColor() const { return _lockedColor; }
    Engine::Color NormalColor() const { return _normalColor; }

    bool IsCompleted = false;
    /// A completed quest counts as unlocked.
    bool IsUnlocked = false;

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Color _completedColor;
    Engine::Color _lockedColor;
    Engine::Color _normalColor;
    Engine::Ref<QuestGraph> _quest;
};

}
