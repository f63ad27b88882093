#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
class Template;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove::UI {

/// Glides the scroll view on its object to the item that keys or a gamepad have reached. Its arrows, where it has them,
/// show while more lies beyond that end of the view, and a click on one glides on by most of a view.
class TweenableScrollRect : public Engine::Component {
public:
    enum class ScrollDirections { Vertical, Horizontal };

    void Describe(Engine::Fields& fields) override;

    void DisableInteraction();
    void EnableInteraction();
    /// Adds a copy of the template to the content.
    Engine::Ref<Engine::SceneObject> AddElement(const Engine::Ref<Engine::Template>& element);
    /// Lays the content out at once.
    void ForceUpdate();

    /// Jumps there, unless the place lies within the first screenful.
    void ScrollToPositionY(float target);
    /// Does nothing for a mouse or a touchscreen, with which the player scrolls by hand.
    void TweenScrolltoItem(const Engine::RectTransform& item);
    void TweenScrolltoItemX(const Engine::RectTransform& item);
    void TweenScrolltoItemY(const Engine::RectTransform& item);
    /// Declared as the operations `ScrollBack` and `ScrollOn`, for the arrows.
    void ScrollBack() { ScrollByView(-1); }
    void ScrollOn() { ScrollByView(1); }

    ScrollDirections TweenScrollDirection() const { return _tweenScrollDirection; }
    Engine::Ref<Engine::RectTransform> GetRect() const { return _rect; }
    Engine::Ref<Engine::CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }
    Engine::Ref<Engine::ScrollView> ScrollRect() const { return _scrollRect; }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    /// Where the content stands before it is scrolled; how far it can scroll on from there, and how far it has.
    float Start() const;
    float Reach() const;
    float Scrolled() const;
    void ScrollByView(int direction);

    Engine::Ref<Services::PlayerControlsInputService> _inputService;
    ScrollDirections _tweenScrollDirection = ScrollDirections::Vertical;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::SceneObject> _backArrow;
    Engine::Ref<Engine::SceneObject> _onArrow;
};

}
