#pragma once

#include "ui/framework/UIElement.h"

#include <vector>

namespace Brindlecove::Engine {
class Button;
class Image;
class Template;
class Text;
}

namespace Brindlecove::UI {
class QuestUIEntry;
}

namespace Brindlecove {
class LevelButton;
class LevelDef;
class QuestGraph;
}

namespace Brindlecove::UI::Menus {

/// A row of levels, and the picture and quests of the highlighted one. Of those quests it picks the one to travel to.
class LevelSelectionPage : public UIElement {
public:
    /// Declares the operation `OnConfirmButton` too.
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;
    /// Highlights the most advanced level that is unlocked.
    void Show() override;

    void OnLevelSelect(const Engine::Ref<LevelDef>& level);
    /// Confirms for keys and gamepads. A pointer only highlights, and has the confirm button.
    void OnLevelButtonSubmit(const Engine::Ref<LevelDef>& level);
    /// Does nothing without a target quest.
    void OnConfirmButton();

    std::vector<Engine::Ref<QuestUIEntry>> CreateQuestEntries(const std::vector<Engine::Ref<QuestGraph>>& quests);
    void ClearQuests();

    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }
    Engine::Ref<Engine::Button> ConfirmButton() const { return _confirmButton; }

    /// The highlighted level's first open quest, or else its last completed one; none when all are locked.
    Engine::Ref<QuestGraph> TargetQuest;
    Engine::Event<Engine::Ref<QuestGraph>> ConfirmEvent;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Template> _questUIEntryPrefab;
    Engine::Ref<Engine::RectTransform> _mainQuestRoot;
    Engine::Ref<Engine::RectTransform> _sideQuestRoot;
    Engine::Ref<Engine::Image> _levelThumbnail;
    Engine::Ref<Engine::Text> _characterName;
    std::vector<Engine::Ref<LevelButton>> _levelButtons;
};

}
