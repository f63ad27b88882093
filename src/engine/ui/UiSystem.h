#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphPainter.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Brindlecove::Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// The active components of one object that painting and pointing care about.
struct CanvasParts {
    bool operator==(const CanvasParts&) const = default;

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
};

/// What the toolkit's components share: the fonts, the active canvases and the layouts that wait to be rebuilt.
/// Game code has no need of it.
class UiSystem : public System {
public:
    /// Fits the canvases to the screen and rebuilds the layouts in which something changed.
    void OnLayout() override;

    FontLibrary& Fonts() { return fonts; }
    GlyphPainter& Glyphs() { return glyphs; }

    /// Kept in a table, because searching every object's components would be most of the cost of a picture.
    CanvasParts PartsOf(const SceneObject& object) const;
    /// Call when one of the object's parts has been activated or deactivated.
    void UpdateParts(const SceneObject& object);
    /// The graphics that catch the pointer, in the order in which they are painted.
    std::vector<Graphic*> RaycastTargets() const;
    /// Changes whenever a part comes or goes, a group lets the pointer through or stops it, or a layout is rebuilt, so
    /// that a pointer at rest need look again only when what lies under it may have changed.
    std::uint64_t TargetsVersion() const { return targetsVersion; }
    void NoteTargetsChanged() { ++targetsVersion; }

    void QueueLayout(SceneObject& root);
    void RebuildLayout(SceneObject& root);
    bool IsRebuildingLayout() const { return isRebuildingLayout; }

private:
    void CollectTargets(const SceneObject& object, bool blocks, std::vector<Graphic*>& targets) const;

    FontLibrary fonts;
    GlyphPainter glyphs;
    std::unordered_map<const SceneObject*, CanvasParts> partsByObject;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<SceneObject>> queuedLayouts;
    bool isRebuildingLayout = false;
    std::uint64_t targetsVersion = 0;
};

/// The object's first component of a type, unless that one is switched off.
template <class T>
Ref<T> FindEnabled(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

}
