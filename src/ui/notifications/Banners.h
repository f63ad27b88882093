#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove::Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Brindlecove {
class Tween2D;
}

namespace Brindlecove::UI {

/// The banner that names a region as the player enters it.
class LevelNameNotification : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Slides in, stays for a while and slides out.
    Engine::Routine Announce(std::string name);

    float OnScreenDuration() const { return _onScreenDuration; }
    Engine::Ref<Tween2D> Tween() const { return _tween; }
    Engine::Ref<Engine::Text> LevelName() const { return _levelName; }

private:
    float _onScreenDuration = 4;
    Engine::Ref<Tween2D> _tween;
    Engine::Ref<Engine::Text> _levelName;
};

/// The banner that says what to do next. It fades in where it stands as it nudges into place, so it is never seen cut
/// off at the screen's edge, and it goes at once. Its paper thins while the place that the golden arrow points to, or
/// the character standing there, is behind it; its words stay whole, ringed in paper by their outline, to be read over
/// whatever shows through.
class ObjectiveNotification : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// An empty text leaves the one shown before.
    void Show(const std::string& title, const std::string& description);
    void Hide();
    bool IsShown() const { return isShown; }

    Engine::Ref<Tween2D> Tween() const { return _tween; }
    Engine::Ref<Engine::Text> Title() const { return _title; }
    Engine::Ref<Engine::Text> Description() const { return _description; }

protected:
    void OnCreated() override;
    /// Late, so that the camera and the arrows have moved.
    void OnLateFrame() override;

private:
    bool CoversObjective() const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool isShown = false;
    /// How much of their own opacity the pictures keep, from 1 down to see-through.
    float opacity = 1;
    /// The banner's pictures with their authored alpha.
    std::vector<std::pair<Engine::Ref<Engine::Image>, float>> pictures;
    Engine::Ref<Tween2D> _tween;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _description;
};

}
