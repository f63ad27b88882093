#pragma once

#include "foundation/saves/SerializablePlayerData.h"
#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Button;
class Template;
}

namespace Brindlecove::UI {
class TweenableScrollRect;
}

namespace Brindlecove {
class LevelDef;
}

namespace Brindlecove::UI::Menus {

class SaveSlotElement;

/// The scrolling list of save slots, with an arrow beside the selected one.
class SaveSelectPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    /// Makes a row for each entry. When that replaces earlier rows, `SlotsReloadedEvent` follows a frame later.
    void ReloadSlots(const std::vector<std::optional<SerializablePlayerData>>& saves);
    void OnSlotSelect(Engine::Ref<SaveSlotElement> slot);
    /// Locks the list until `OnDropdownClose`.
    void OnSlotSubmit(Engine::Ref<SaveSlotElement> slot);
    void OnDropdownClose();
    void PositionArrowY(const SaveSlotElement& slot, bool fast);

    const std::vector<Engine::Ref<SaveSlotElement>>& Slots() const { return slots; }
    const std::vector<Engine::Ref<LevelDef>>& LevelDefs() const { return levelDefs; }

    Engine::Event<Engine::Ref<SaveSlotElement>> SlotSubmitEvent;
    Engine::Event<> SlotsReloadedEvent;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Template> _slotPrefab;
    Engine::Ref<TweenableScrollRect> _scrollContainer;
    /// Beside the rows in the list's content, outside its layout.
    Engine::Ref<Engine::RectTransform> _arrow;
    Engine::Ref<Engine::Button> _exitButton;
    std::vector<Engine::Ref<SaveSlotElement>> slots;
    std::vector<Engine::Ref<LevelDef>> levelDefs;
};

}
