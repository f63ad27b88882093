#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace Brindlecove::Engine {

class DrawList;

/// The base of what a canvas paints. An object has at most one; without a `RectTransform` it fills its parent.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    RectTransform& GetRectTransform() const;

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    /// Changes the colour's alpha alone.
    void SetAlpha(float alpha) { color.a = alpha; }

    /// A second colour that multiplies the first. Cross-fades and the states of controls work on this one.
    Color Tint() const;
    /// Takes the tint to a new value over `duration` seconds, or at once for 0, in place of any fade under way.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    /// The length that a layout gives it when it may choose. A height is for the present width.
    virtual float PreferredLength(Axis axis) const = 0;
    /// Paints it in its object's own space.
    virtual void Draw(DrawList& list) const = 0;

    Color color{1, 1, 1, 1};
    /// Whether it catches the pointer, for its own object or the nearest one above that handles it.
    bool raycastTarget = true;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Fade {
        float Now() const;

        Color from{1, 1, 1, 1};
        Color to{1, 1, 1, 1};
        float duration = 0;
        bool ignoresTimeScale = false;
        float start = 0;
    };

    Fade fade;
    mutable Ref<RectTransform> rectTransform;
};

}
