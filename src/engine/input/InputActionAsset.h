#pragma once

#include "engine/content/Asset.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {

enum class InputActionType {
    /// Follows its strongest control: started and performed when that leaves rest, performed on every further change,
    /// canceled back at rest.
    Value,
    /// Started and performed by a press, canceled by the release.
    Button,
    /// Performed by every report of any of its controls, the return to rest included.
    PassThrough,
};

/// Ties a control path (see `InputControl::Matches`) to an action. A composite has the path "2DVector" and is followed
/// by its parts, named "up", "down", "left" and "right".
struct InputBinding {
    void Describe(Fields& fields);

    /// Whether this binding agrees with every one of id, path, action and groups that `mask` fills in.
    bool Matches(const InputBinding& mask) const;

    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    /// Binding groups of control schemes, separated by ";".
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

/// A way to play, such as with a keyboard and a mouse. The empty scheme has no name.
struct InputControlScheme {
    struct DeviceRequirement {
        void Describe(Fields& fields);
        bool operator==(const DeviceRequirement&) const = default;

        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };

    void Describe(Fields& fields);
    bool operator==(const InputControlScheme&) const = default;

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;
};

struct InputActionDefinition {
    void Describe(Fields& fields);

    std::string name;
    InputActionType type = InputActionType::Button;
    std::string id;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    /// Whether a control that is already in use when the action is enabled counts, in the next input update.
    bool initialStateCheck = false;
};

struct InputActionMapDefinition {
    void Describe(Fields& fields);

    std::string name;
    std::string id;
    std::vector<InputActionDefinition> actions;
    std::vector<InputBinding> bindings;
};

/// The authored description of action maps and control schemes. `InputActions` is a working copy of one.
class InputActionAsset : public Asset {
public:
    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;

    std::vector<InputActionMapDefinition> maps;
    std::vector<InputControlScheme> controlSchemes;
};

}
