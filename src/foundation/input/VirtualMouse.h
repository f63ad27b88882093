#pragma once

#include "engine/ui/controls/VirtualMouseInput.h"

namespace Brindlecove::UI {

/// The software cursor that a gamepad moves while the `UICursor` map is current. It stays on the screen and above the
/// rest of its canvas. "Templates/UI/VirtualMouse" is one, hidden, ready to be a child of the interface's root canvas.
class VirtualMouse : public Engine::VirtualMouseInput {
public:
    void Describe(Engine::Fields& fields) override;

    void Enable();
    void Disable();

    /// The interface's root canvas; the one above this object unless another is authored.
    Engine::Ref<Engine::RectTransform> Canvas() const;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Engine::Ref<Engine::RectTransform> _canvas;
};

}
