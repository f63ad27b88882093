#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class CanvasGroup;
class InputField;
}

namespace Brindlecove {

/// Asks a new player's name, and then makes way for the character editor.
class NameSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ConfirmName();

    Engine::Ref<Engine::InputField> nameInput;
    Engine::Ref<Engine::CanvasGroup> myCanvas;
    Engine::Ref<Engine::SceneObject> characterEditor;

protected:
    void OnBegin() override;
};

}
