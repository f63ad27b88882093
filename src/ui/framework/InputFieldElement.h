#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Brindlecove::Engine {
class InputField;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove::UI {

/// Stands for a text field in navigation: submit enters the field, and submit or cancel comes back out. Give the field
/// itself `"navigation": "None"`.
class InputFieldElement : public Engine::Selectable, public Engine::ISubmitHandler {
public:
    void Describe(Engine::Fields& fields) override;

    void OnSubmit(const Engine::EventData& eventData) override;

    Engine::Ref<Engine::InputField> InputField() const { return _inputField; }
    Engine::Ref<Services::PlayerControlsInputService> InputService() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnFieldSelected();
    void OnFieldDeselected();
    void OnEndEdit();

    Engine::Ref<Engine::InputField> _inputField;
};

}
