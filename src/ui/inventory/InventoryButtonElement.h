#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/events/Handlers.h"
#include "foundation/inventory/ItemContainer.h"

namespace Brindlecove::Engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}

namespace Brindlecove {
class CollectableCardDef;
}

namespace Brindlecove::UI {

/// The button of one inventory slot: the item's picture and how many are held. See "Templates/Interface/ItemSlot".
class InventoryButtonElement : public Engine::Component,
                               public Engine::ISelectHandler,
                               public Engine::IDeselectHandler {
public:
    /// Declares the operation `OnSubmit` too.
    void Describe(Engine::Fields& fields) override;
    void OnSelect(const Engine::EventData& eventData) override;
    void OnDeselect(const Engine::EventData& eventData) override;
    void OnSubmit() { SubmitEvent.Raise(*this); }

    /// The button responds exactly while the slot holds something.
    void Refresh(const ItemSlot& slot);
    void HighlightInventoryButton(bool highLight);

    Engine::Ref<Engine::RectTransform> RectTransform() const { return rectTransform; }

    int InventoryIndex = 0;
    Engine::Ref<Engine::Sprite> defaultSlotBackground;
    Engine::Ref<Engine::Sprite> highLightedSlotBackground;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> stackText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> cardIcon;
    /// Shown while the button is selected.
    Engine::Ref<Engine::Image> cardSelection;

    Engine::Event<InventoryButtonElement&> SelectedEvent;
    Engine::Event<InventoryButtonElement&> SubmitEvent;

protected:
    void OnCreated() override;

private:
    void ShowCard(const CollectableCardDef& card, int stack);
    void ShowItem(const ItemSlot& slot);
    void ShowNothing();

    Engine::Ref<Engine::RectTransform> rectTransform;
};

}
