#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {

/// Moves `content` behind its parent, the viewport, by dragging, flicking and the wheel, and never past its ends. A
/// control that is navigated to is brought into view. Code scrolls it by moving the content.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;

    Ref<RectTransform> Viewport() const { return content->ParentRect(); }

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;
    /// Stops bringing the selected control into view, until another is selected: the player has scrolled elsewhere.
    void LetSelectionGo() {
        followsSelection = false;
        velocity = Vec2(0);
    }

    Ref<RectTransform> content;
    /// Whether the player can scroll that way.
    bool horizontal = false;
    bool vertical = true;
    /// Shows which part is in view, over the height of its own parent. That parent is hidden while all of it is.
    Ref<RectTransform> verticalThumb;

protected:
    void OnDeactivated() override;

private:
    void OnLateFrame() override;

    void Scroll(Vec2 distance);
    Vec2 DistanceToSelection();
    void KeepInBounds();
    void PlaceThumb();

    Vec2 velocity{0};
    bool isDragging = false;
    Ref<SceneObject> lastSelected;
    bool followsSelection = false;
};

}
