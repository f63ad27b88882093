#pragma once

#include "ui/framework/MenuController.h"

namespace Brindlecove {
class QuestGraph;
}

namespace Brindlecove::UI::Menus {

/// The chart table's menu. Once its page has been confirmed it shows an ad, if there is one, and then travels.
class LevelSelectionController : public MenuController {
public:
    void OnReady(const Engine::Ref<QuestGraph>& targetQuest);
    /// To the region in which the target quest starts.
    void GoToSelectedLevel();

    Engine::Ref<QuestGraph> TargetQuest;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

}
