#pragma once

#include "engine/core/Component.h"

#include <limits>

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {

/// A panel that keeps itself as large as its text, within bounds.
class DinamicQuestModal : public Engine::Component {
public:
    /// A set of bits.
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    void Describe(Engine::Fields& fields) override;

    /// Measures again in the next frame, even if the text is the same.
    virtual void Refresh() { forceRefresh = true; }

    Engine::Ref<Engine::Text> text;
    Engine::Vec2 padding{0};
    Engine::Vec2 maxSize{1000, std::numeric_limits<float>::infinity()};
    Engine::Vec2 minSize{0};
    Mode controlAxes = Mode::Both;

protected:
    // The bounds of the text. Along an axis that the panel does not control, both are the room that there is.
    virtual float MinX() const { return Controls(Mode::Horizontal) ? minSize.x : Room().x; }
    virtual float MinY() const { return Controls(Mode::Vertical) ? minSize.y : Room().y; }
    virtual float MaxX() const { return Controls(Mode::Horizontal) ? maxSize.x : Room().x; }
    virtual float MaxY() const { return Controls(Mode::Vertical) ? maxSize.y : Room().y; }

    void OnFrame() override;

private:
    bool Controls(Mode axis) const { return controlAxes == axis || controlAxes == Mode::Both; }
    Engine::Vec2 Room() const;

    std::string lastText;
    Engine::Vec2 lastSize{0};
    bool forceRefresh = false;
};

}
