/*
 * Ties the members of action maps and control schemes to their field names, matches bindings
 * against a mask, and validates a whole asset. The Describe methods nest: an asset lists its maps,
 * and a map its actions and bindings. Validate upholds what InputAction relies on when it resolves
 * bindings by action name.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/content/Fields.h"
#include "engine/content/Validator.h"

#include <sstream>

namespace Brindlecove::Engine {

namespace {

// Both sides are wrapped in ";" so that only whole names match: "Pen" is not found in
// "Pencil;Touch", as ";Pen;" does not occur in ";Pencil;Touch;". For "Pen;Touch" the second name
// matches. One shared group is enough.
bool ShareGroup(const std::string& groups, const std::string& others) {
    std::istringstream list(groups);
    for (std::string group; std::getline(list, group, ';');)
        if ((";" + others + ";").find(";" + group + ";") != std::string::npos)
            return true;
    return false;
}

}

void InputBinding::Describe(Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("path", path);
    fields("interactions", interactions);
    fields("processors", processors);
    fields("groups", groups);
    fields("action", action);
    fields("isComposite", isComposite);
    fields("isPartOfComposite", isPartOfComposite);
}

// An empty field of the mask sets no condition, so an entirely empty mask matches every binding.
// Groups need only overlap, while id, path and action must be equal.
bool InputBinding::Matches(const InputBinding& mask) const {
    return (mask.id.empty() || mask.id == id) && (mask.path.empty() || mask.path == path) &&
           (mask.action.empty() || mask.action == action) && (mask.groups.empty() || ShareGroup(mask.groups, groups));
}

void InputControlScheme::DeviceRequirement::Describe(Fields& fields) {
    fields("devicePath", devicePath);
    fields("isOptional", isOptional);
    fields("isOR", isOR);
}

void InputControlScheme::Describe(Fields& fields) {
    fields("name", name);
    fields("bindingGroup", bindingGroup);
    fields("devices", devices);
}

void InputActionDefinition::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("id", id);
    fields("expectedControlType", expectedControlType);
    fields("processors", processors);
    fields("interactions", interactions);
    fields("initialStateCheck", initialStateCheck);
}

void InputActionMapDefinition::Describe(Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("actions", actions);
    fields("bindings", bindings);
}

void InputActionAsset::Describe(Fields& fields) {
    fields("maps", maps);
    fields("controlSchemes", controlSchemes);
}

void InputActionAsset::Validate(Validator& validator) const {
    for (const InputActionMapDefinition& map : maps) {
        const auto requirePlain = [&](const auto& entry) {
            validator.Require(entry.processors.empty() && entry.interactions.empty(),
                              map.name + ": there are no processors or interactions to name");
        };
        std::ranges::for_each(map.actions, requirePlain);
        std::ranges::for_each(map.bindings, requirePlain);
        for (const InputBinding& binding : map.bindings) {
            // Counting catches both a missing action and a duplicate: with two actions of the same
            // name the count is 2, and both would take the binding as theirs.
            validator.Require(std::ranges::count(map.actions, binding.action, &InputActionDefinition::name) == 1,
                              map.name + ": a binding needs exactly one action \"" + binding.action + "\"");
            validator.Require(!binding.isComposite || binding.path == "2DVector",
                              map.name + ": the only composite is \"2DVector\"");
        }
    }
}

}
