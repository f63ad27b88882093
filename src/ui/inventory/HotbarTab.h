/*
 * Declares a tab that reports itself through one event, whether its toggle goes on or it is
 * pressed; the listener reads from the tab which inventory to show.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/events/Handlers.h"
#include "foundation/inventory/InventoryManager.h"

namespace Brindlecove::Engine {
class Image;
class Toggle;
}

namespace Brindlecove::UI::OnScreenControls {

/// A tab of the hotbar, which stands for one of the player's inventories.
class HotbarTab : public Engine::Component, public Engine::ISelectHandler, public Engine::IPointerClickHandler {
public:
    /// Declares the operation `OnValueChange` too.
    void Describe(Engine::Fields& fields) override;
    void OnSelect(const Engine::EventData& eventData) override;
    // Raised without a look at the toggle, so a press on the tab that is already on is reported
    // too. `HotbarController` relies on this to open a shut bag on its current tab.
    void OnPointerClick(const Engine::PointerEventData&) override { SelectedEvent.Raise(*this); }
    void OnValueChange(bool isOn);

    InventoryManager::Inventories Inventory() const { return _inventory; }
    Engine::Ref<Engine::Toggle> Toggle() const { return _toggle; }
    Engine::Ref<Engine::Image> Image() const { return _image; }

    Engine::Color ActiveColor;
    Engine::Color InactiveColor;
    Engine::Event<HotbarTab&> SelectedEvent;

private:
    InventoryManager::Inventories _inventory = InventoryManager::Inventories::Collectables;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Image> _image;
};

}
