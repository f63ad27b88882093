#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Image;
class InputActionMap;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove::UI::Menus {

/// A menu: a fixed set of pages, and a stack of those that are open. While it is open it dims what lies behind it with
/// the image on its own object, holds the "UI" action map through the input service, and lets the cancel action step
/// back a page.
class MenuController : public Engine::Component {
public:
    /// Declares the operations `Open`, `Back` and `Close` too.
    void Describe(Engine::Fields& fields) override;

    /// On the first page, unless any is open.
    virtual void Open();
    /// On top of the stack, unless the page is shown already. A hidden previous page stays on the stack.
    void Open(const Engine::Ref<UIElement>& page, bool hidePrev);
    void Back() { StepBack(false); }
    /// The last page's `CloseEvent` comes first, then `MenuClosedEvent`, and then the action map is given back.
    void Close();
    bool IsOpen() const { return !Stack.empty(); }

    /// The first page of that type; none, with an error in the log, when there is none.
    template <class T>
    Engine::Ref<T> GetPage() const {
        for (const Engine::Ref<UIElement>& page : _pages) {
            if (Engine::Ref<T> found = page.As<T>())
                return found;
        }
        ReportMissingPage(Engine::typeName<T>);
        return {};
    }
    template <class T>
    bool TryGetPage(Engine::Ref<T>& page) const {
        return static_cast<bool>(page = GetPage<T>());
    }

    Engine::Ref<Services::PlayerControlsInputService> InputService() const { return _inputService; }
    const std::vector<Engine::Ref<UIElement>>& Pages() const { return _pages; }

    Engine::Event<> MenuClosedEvent;
    Engine::Event<> MenuOpenedEvent;

protected:
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;

    // An override of any of these calls the one here.
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

    /// `force` closes a page that would animate at once.
    void StepBack(bool force);

    /// The current page is the last.
    std::vector<Engine::Ref<UIElement>> Stack;
    Engine::Ref<Engine::Image> Background;
    /// The map that was current when the menu opened. The input service gives it back, or whichever map was asked for
    /// since, once no menu is open.
    Engine::InputActionMap* PrevActionMap = nullptr;

private:
    static void ReportMissingPage(std::string_view type);

    void HideTopPage(bool force);
    void TakeOver(const Engine::Ref<Engine::SceneObject>& selected);
    void GiveBack();
    void RestoreSelection();
    void ApplyButtonIcons();

    Engine::Ref<Services::PlayerControlsInputService> _inputService;
    std::vector<Engine::Ref<UIElement>> _pages;
    /// Between the opening and the closing steps, each of which runs once however the handlers nest.
    bool holdsInput = false;
    /// What was selected when the menu took the input, for keys and gamepads to carry on from once it closes.
    Engine::Ref<Engine::SceneObject> selectionFound;
};

}
