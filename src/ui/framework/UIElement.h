#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class CanvasGroup;
class RectTransform;
}

namespace Brindlecove::Services {
class UIButtonIconSet;
}

namespace Brindlecove::UI::Menus {

/// A page of a menu. It is shown while its object is active, and must be active when its scene loads.
class UIElement : public Engine::Component {
public:
    /// Declares the operations `OnCloseButton` and `RequestClose` too.
    void Describe(Engine::Fields& fields) override;

    /// Puts the current device's pictures on the page's prompts.
    virtual void SetButtonIcons(const Services::UIButtonIconSet& icons) = 0;
    /// Lets the page and its children run their first hooks unseen, and hides it a frame later.
    virtual void Initialize();
    virtual void OnCloseButton();
    virtual void Show();
    /// `force` asks a page that animates its closing to close at once.
    virtual void Hide(bool force);

    void RequestClose() { CloseRequestEvent.Raise(); }
    void RaiseCloseEvent() { CloseEvent.Raise(); }

    Engine::Ref<Engine::RectTransform> GetRect() const { return _rect; }
    Engine::Ref<Engine::CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }

    /// The control that is selected when the page is shown.
    Engine::Ref<Engine::SceneObject> SelectedObject;
    /// Asks the menu to close the page.
    Engine::Event<> CloseRequestEvent;
    /// Raised whenever the page is hidden, while it is still active and its menu still open.
    Engine::Event<> CloseEvent;

protected:
    /// An override calls this one first. A page without a rectangle or a canvas group gets one that fills its parent
    /// and one that ignores the groups above.
    void OnCreated() override;

private:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}
