#pragma once

#include "engine/animation/Tween.h"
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

/// Beside a scroll view and a canvas group: a list that can be filled, locked, and glided to one of its items.
class TweenableScrollRect : public Engine::Component {
public:
    enum class ScrollDirections { Vertical, Horizontal };

    void Describe(Engine::Fields& fields) override;

    void DisableInteraction();
    void EnableInteraction();
    Engine::Ref<Engine::SceneObject> AddElement(const Engine::Ref<Engine::Template>& element);
    void ForceUpdate();
    /// Centres a point so far below the content's top, unless it lies within the first view.
    void ScrollToPositionY(float target);
    /// Does nothing for a mouse or a touchscreen, which scroll by hand.
    void TweenScrolltoItem(const Engine::RectTransform& item);
    void TweenScrolltoItemY(const Engine::RectTransform& item);
    void TweenScrolltoItemX(const Engine::RectTransform& item);

    ScrollDirections TweenScrollDirection() const { return _tweenScrollDirection; }
    Engine::Ref<Engine::RectTransform> GetRect() const { return _rect; }
    Engine::Ref<Engine::CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }
    Engine::Ref<Engine::ScrollView> ScrollRect() const { return _scrollRect; }

protected:
    void OnCreated() override;

private:
    Engine::SceneObject& Content() const;

    Engine::Ref<Services::PlayerControlsInputService> _inputService;
    ScrollDirections _tweenScrollDirection = ScrollDirections::Vertical;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Tween glide;
};

}
