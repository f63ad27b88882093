#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Brindlecove::Engine {

class Toggle;

/// Switching on one of the toggles that name this group switches the others off.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether the player may switch off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

/// A switch that a click or a submit turns over.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    /// A change raises `onValueChanged`: first on the toggle of its group that goes off, then on this one.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData&) override { TurnOver(); }
    void OnSubmit(const EventData&) override { TurnOver(); }

    Event<bool> onValueChanged;
    /// The tick, seen only while the toggle is on.
    Ref<Graphic> graphic;

protected:
    void OnCreated() override;

private:
    void TurnOver();
    void Change(bool value, bool notify);
    void JoinGroup();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

}
