#pragma once

#include "engine/ui/events/Handlers.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Button;
class Image;
class Sprite;
class Text;
}

namespace Brindlecove::UI {
class TweenableScrollRect;
}

namespace Brindlecove {
class LevelDef;
}

namespace Brindlecove::UI::Menus {

class SaveSlotStatsElement;

/// One row of the list of save slots. Its pivot is on its top edge, and it grows downwards to make room for the
/// drop-down.
class SaveSlotElement : public UIElement, public Engine::ISelectHandler, public Engine::ISubmitHandler {
public:
    struct ImageComponents {
        void Describe(Engine::Fields& fields);
        void ShowSelected(bool selected) const;

        Engine::Ref<Engine::Image> Image;
        Engine::Ref<Engine::Sprite> DefaultSprite;
        Engine::Ref<Engine::Sprite> SelectedSprite;
    };

    /// Of every movement in the list, in seconds.
    static constexpr float moveDuration = 0.25f;

    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    /// `slotNumber` counts from 1.
    void Hydrate(const std::optional<SerializablePlayerData>& playerData, int slotNumber,
                 const std::vector<Engine::Ref<LevelDef>>& levelDefs);
    void MarkSelected();
    void MarkDeselected();
    /// Makes the row so much higher than it is by itself, and keeps its lower edge in view.
    void Extend(float extraHeight);

    void OnSelect(const Engine::EventData&) override { SetSelected(true); }
    void OnSubmit(const Engine::EventData&) override { OnSubmitButton(); }
    void OnSubmitButton() { SubmitEvent.Raise(this); }

    int SlotIndex() const { return slotIndex; }
    bool IsNewSave() const { return isNewSave; }
    /// Without any extension.
    float Height() const { return height; }
    /// A row stays marked until another is selected, wherever the interface's selection goes meanwhile.
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    Engine::Ref<Engine::RectTransform> DropdownOrigin() const { return _dropdownOrigin; }

    Engine::Ref<TweenableScrollRect> ScrollContainer;
    Engine::Event<Engine::Ref<SaveSlotElement>> SubmitEvent;
    Engine::Event<Engine::Ref<SaveSlotElement>> SelectEvent;

protected:
    void OnCreated() override;

private:
    void ShowMark(bool marked);

    int slotIndex = 0;
    bool isNewSave = false;
    float height = 0;
    bool _selected = false;
    Engine::Ref<Engine::RectTransform> _dropdownOrigin;
    ImageComponents _frame;
    ImageComponents _background;
    /// The inner panel, which slides sideways.
    Engine::Ref<Engine::RectTransform> _slot;
    Engine::Ref<Engine::Text> _slotNumber;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<SaveSlotStatsElement> _stats;
};

}
