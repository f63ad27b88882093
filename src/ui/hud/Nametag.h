#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove::Engine {
class Image;
class Text;
}

namespace Brindlecove {

/// The name that floats over a character: a label on a background that is sized to fit it.
class Nametag : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetName(const std::string& name);
    void SetTrackedTransform(const Engine::Ref<Engine::SceneObject>& transform) { trackedTransform = transform; }
    /// Where its background is drawn, in screen pixels.
    Engine::Rect ScreenRect() const;
    /// Where it would be drawn over the head, before any shift.
    Engine::Rect NaturalScreenRect() const;
    /// Draws the name this many screen pixels away from its place over the head, so that it stays clear of the
    /// screen's edges, the on-screen buttons and the other names.
    void SetScreenShift(Engine::Vec2 pixels, float pixelsPerUnit);
    Engine::Vec2 ScreenShift() const { return screenShift; }
    /// Draws the name or leaves it out while its person cannot be told on the screen, apart from whether the
    /// character shows its name at all.
    void SetInView(bool isInView);
    bool InView() const { return inView; }

    float maxWidth = 300;
    float horizonalPadding = 100;
    float verticalPadding = 100;
    Engine::Ref<Engine::SceneObject> trackedTransform;
    /// Where the layout last sent it, which the drawn shift moves towards.
    Engine::Vec2 wantedShift{0};

protected:
    void OnCreated() override;
    void OnActivated() override { JumpToTracked(); }
    void OnBegin() override { JumpToTracked(); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void JumpToTracked();

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> background;
    bool isNametagDirty = false;
    Engine::Vec2 screenShift{0};
    bool inView = true;
};

}
