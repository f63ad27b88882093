#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {

class Graphic;
class Image;
class Sprite;

/// How a control's target graphic shows its state.
enum class Transition { ColorTint, SpriteSwap, None };

struct StateColors {
    void Describe(Fields& fields);

    Color normal;
    Color highlighted{0.95f, 0.95f, 0.92f, 1};
    Color pressed{0.8f, 0.78f, 0.75f, 1};
    Color selected;
    Color disabled{0.74f, 0.76f, 0.82f, 0.55f};
    float fadeDuration = 0.08f;
};

/// A state without a sprite shows the image's own.
struct StateSprites {
    void Describe(Fields& fields);

    Ref<Sprite> highlighted, pressed, selected, disabled;
};

enum class Navigation {
    Automatic, ///< To the neighbour that is named for a direction, else to the nearest control that lies that way.
    Explicit,  ///< Only to the neighbours that are named.
    None,      ///< Neither navigated to nor selected by a press: for buttons that keys and pads must leave alone.
};

/// A control that can be selected and navigated from, and the base of all others.
///
/// Automatic navigation passes over controls that are not interactable, and over those that a graphic between them and
/// this one covers, such as the page beneath a popup's backdrop. A subclass that overrides a hook or a handler calls
/// this class's as well.
class Selectable : public Component,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it responds: its own switch is on, and so are those of the canvas groups above it.
    bool IsInteractable() const;

    /// Makes its object the event system's selection.
    void Select();
    bool IsSelected() const;
    /// Whether the pointer is over it.
    bool IsHovered() const { return isHovered; }
    /// Where a move in that direction leads, or none.
    Ref<Selectable> Neighbour(Vec2 direction) const;
    /// Whether keys and pads may move onto it now.
    bool TakesFocus() const;

    /// The graphic that shows the state: the authored one, else the one on its own object.
    Ref<Graphic> TargetGraphic() const;
    /// The same, when it is an image.
    Ref<Image> GetImage() const;
    const StateColors& Colors() const { return colors; }
    void SetColors(const StateColors& newColors);
    /// Shows the present state. This happens by itself whenever the state changes.
    void RefreshLook() { ShowState(colors.fadeDuration); }

    void OnSelect(const EventData& eventData) override;
    void OnDeselect(const EventData& eventData) override;
    void OnMove(const MoveEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    Transition transition = Transition::ColorTint;
    StateSprites sprites;
    /// An object that is active exactly while the control is selected and its groups are interactable.
    Ref<SceneObject> highlight;
    Navigation navigation = Navigation::Automatic;
    /// Takes the selection when the pointer comes over it while it responds, as a list of answers does.
    bool selectOnHover = false;
    /// Keys and pads may still move onto it, and it shows that it is selected, while the component is switched off, so
    /// that another handler on its object can say why it is off. Moves from there are that handler's to make.
    bool focusWhileDisabled = false;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged(Keep) override { RefreshLook(); }

private:
    /// Active and enabled, or switched off but still to be focused.
    bool CountsAsOn() const;
    Ref<Selectable> NamedNeighbour(Vec2 direction) const;
    Ref<Selectable> NearestTowards(Vec2 direction) const;
    void ShowState(float fadeDuration);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    StateColors colors;
    bool isHovered = false;
    bool isPressed = false;
};

}
