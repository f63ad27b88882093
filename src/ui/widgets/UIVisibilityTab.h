#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {
class CanvasGroup;
class Image;
class Selectable;
class Toggle;
}

namespace Brindlecove {

/// Beside a toggle: shows the canvas groups of a panel while the toggle is on. The panel itself stays active. The tab
/// wears the toggle's pressed sprite while it is on, and its disabled sprite while it is off.
class UIVisibilityTab : public Engine::Component, public Engine::ISelectHandler {
public:
    void Describe(Engine::Fields& fields) override;

    void OnSelect(const Engine::EventData& eventData) override;
    void OnSelectionChanged(bool isOn);

    Engine::Ref<Engine::SceneObject> TabObject() const { return _tabObject; }
    /// The control to which the tab passes the selection on, if any.
    Engine::Ref<Engine::Selectable> FirstSelected() const { return firstSelected; }
    void SetFirstSelected(Engine::Ref<Engine::Selectable> control) { firstSelected = std::move(control); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::SceneObject> _tabObject;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvasGroups;
    Engine::Ref<Engine::Image> _toggleImage;
    Engine::Ref<Engine::Selectable> firstSelected;
};

}
