/*
 * Declares a card that works from a single product reference: Init must set it before Refresh,
 * which reads it unchecked. The card takes select, deselect and submit input through the engine's
 * handler interfaces and reports outward through two events, to which its list subscribes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {
class Button;
class Image;
class RectTransform;
class Selectable;
class Text;
}

namespace Brindlecove {

class GameProduct;

/// The card of one product in the vending machine. Submitting the card moves on to its buy button, so that keys and
/// gamepads need two presses to spend coins.
class VendingItem : public Engine::Component,
                    public Engine::ISelectHandler,
                    public Engine::IDeselectHandler,
                    public Engine::ISubmitHandler {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void Init(const Engine::Ref<Brindlecove::GameProduct>& product);
    // Reads ownership, price and the player's coins afresh, so it must be called again when one of
    // them changes.
    void Refresh();
    void OnInGamePurchase();

    void OnSelect(const Engine::EventData& eventData) override;
    void OnDeselect(const Engine::EventData& eventData) override;
    void OnSubmit(const Engine::EventData& eventData) override;

    Engine::Ref<Engine::Text> Title() const { return _title; }
    Engine::Ref<Engine::Text> Description() const { return _description; }
    Engine::Ref<Engine::Image> CardImage() const { return _cardImage; }
    Engine::Ref<Engine::Button> InGameBuyButton() const { return _inGameBuyButton; }
    Engine::Ref<Engine::Image> Outline() const { return _outline; }
    Engine::Ref<Engine::Image> Fill() const { return _fill; }
    Engine::Ref<Engine::Selectable> Selectable() const { return _selectable; }
    Engine::Ref<Engine::RectTransform> RectTransform() const { return _rectTransform; }

    // Hides the class of the same name within VendingItem, which is why the type is written
    // Brindlecove::GameProduct here.
    Engine::Ref<Brindlecove::GameProduct> GameProduct;
    Engine::Event<Engine::Ref<Brindlecove::GameProduct>> PurchaseEvent;
    // Carries the card's rectangle, which the list needs as its scroll target.
    Engine::Event<Engine::Ref<Engine::RectTransform>> SelectedEvent;

private:
    // Changes the alpha and keeps the outline's colour, so it works for owned and unowned cards
    // alike.
    void SetOutlineAlpha(float alpha);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Image> _cardImage;
    Engine::Ref<Engine::Button> _inGameBuyButton;
    Engine::Ref<Engine::Image> _outline;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Selectable> _selectable;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}
