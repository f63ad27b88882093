/*
 * Clicks, submits and calls from code all end in `Change`, which stores the state, fades the tick
 * and raises the event. Toggles enter themselves in their group's list, and one that goes on runs
 * `Change(false)` on the others.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"

namespace Brindlecove::Engine {

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("graphic", graphic);
    fields("group", group);
    fields("onValueChanged", onValueChanged);
    fields.Operation("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    Change(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Change(value, false);
}

void Toggle::OnCreated() {
    JoinGroup();
    if (graphic)
        graphic->CrossFadeAlpha(isOn ? 1 : 0, 0, true);
}

void Toggle::TurnOver() {
    // In a group without `allowSwitchOff`, a click on the lit toggle does nothing, though
    // `SetIsOn(false)` still switches it off.
    if (!isOn || !group || group->allowSwitchOff)
        SetIsOn(!isOn);
}

void Toggle::Change(bool value, bool notify) {
    // An unchanged value ends here, so members that are already off raise nothing.
    if (std::exchange(isOn, value) == value)
        return;
    if (graphic)
        graphic->CrossFadeAlpha(isOn ? 1 : 0, Colors().fadeDuration, true);
    if (isOn && group) {
        JoinGroup();
        // Walks a copy, because a listener may make a toggle join and so alter the list.
        for (const Ref<Toggle>& other : std::vector(group->members))
            if (other && other != this)
                other->Change(false, notify);
    }
    if (notify)
        onValueChanged.Raise(isOn);
}

void Toggle::JoinGroup() {
    if (!group)
        return;
    // Removing itself along with dead references keeps one entry per toggle, however often it
    // joins.
    std::erase_if(group->members, [this](const Ref<Toggle>& member) { return !member || member == this; });
    group->members.emplace_back(this);
}

}
