#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

#include <memory>

namespace Brindlecove::Engine {

class DrawList;
class Material;

/// The base of everything that is drawn. It shows while it is enabled and its object is active.
///
/// Renderers are painted by sorting layer, then by order, then from the top of the screen to the bottom. A subclass
/// that overrides `Describe`, `OnActivated` or `OnDeactivated` calls this class's as well.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    void Describe(Fields& fields) override;

    /// Adds the shapes to the frame. It is not called in a frame that nobody sees, so it must not affect the game.
    virtual void Draw(DrawList& list) = 0;
    /// The world box around what is drawn; by default the object's position alone.
    virtual Rect Bounds() const;
    /// An overlay is painted after the whole world, by its order alone, and needs no camera.
    virtual bool IsOverlay() const { return false; }

    /// Draws it in the space of another object, such as a bone; none for its own. It sorts where it did.
    void DrawAt(Ref<SceneObject> object) { drawnAt = std::move(object); }
    const Mat4& DrawnToWorld() const { return (drawnAt ? *drawnAt : Owner()).LocalToWorld(); }

    /// Gives this renderer a copy of its material, to change without touching others. Later calls return the same one.
    Ref<Material> OwnMaterial();

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    /// Shared with every other renderer that names it; may be none.
    Ref<Material> material;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// The world box around a rectangle of the object's own space.
    Rect WorldBox(const Rect& local) const;

private:
    std::unique_ptr<Material> ownMaterial;
    Ref<SceneObject> drawnAt;
};

}
