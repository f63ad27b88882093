#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphPainter.h"

#include <vector>

namespace Brindlecove::Engine {

class Canvas;
class Graphic;

/// What the toolkit's components share: the fonts, the active canvases and the layouts that wait to be rebuilt.
/// Game code has no need of it.
class UiSystem : public System {
public:
    /// Fits the canvases to the screen and rebuilds the layouts in which something changed.
    void OnLayout() override;

    FontLibrary& Fonts() { return fonts; }
    GlyphPainter& Glyphs() { return glyphs; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// The graphics that catch the pointer, in the order in which they are painted.
    std::vector<Graphic*> RaycastTargets() const;

    void QueueLayout(SceneObject& root);
    void RebuildLayout(SceneObject& root);
    bool IsRebuildingLayout() const { return isRebuildingLayout; }

private:
    FontLibrary fonts;
    GlyphPainter glyphs;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<SceneObject>> queuedLayouts;
    bool isRebuildingLayout = false;
};

/// The object's first component of a type, unless that one is switched off.
template <class T>
Ref<T> FindEnabled(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

}
