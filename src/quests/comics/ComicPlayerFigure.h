#pragma once

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Brindlecove::Engine {
class SpriteRenderer;
}

namespace Brindlecove {

/// Stands the player in a comic's panel as they are dressed: their own rig, built as the game builds the player, with
/// its feet on this element, drawn over the panel and fading in and out with it.
class ComicPlayerFigure : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// On the screen, whatever the camera's zoom.
    float rigSize = 0.5f;
    /// The animator state that the figure holds.
    std::string animationName = "idle";

    Engine::Ref<Engine::SceneObject> Rig() const { return rig; }

protected:
    void OnBegin() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    Engine::Ref<Engine::SceneObject> rig;
    /// Each part with its own alpha.
    std::vector<std::pair<Engine::Ref<Engine::SpriteRenderer>, float>> parts;
    float shownAlpha = -1;
};

}
