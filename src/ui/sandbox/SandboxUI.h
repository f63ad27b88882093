#pragma once

#include "engine/core/Component.h"
#include "engine/input/InputActions.h"

namespace Brindlecove::Engine {
class Button;
class CanvasGroup;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove::UI {
class InventoryButtonElement;
}

namespace Brindlecove {

class CameraController2D;
class DeployableItemDef;
class ItemContainerUI;
class Tween2D;
struct ItemSlot;

/// The panel with which the player decorates a sandbox area: it lists the deployable items and hands them to the area.
/// A mouse or a finger drags props at any time; the keys and a gamepad have an edit mode, in which they move a cursor.
class SandboxUI : public Engine::Component {
public:
    /// Declares the operations of the panel's controls too.
    void Describe(Engine::Fields& fields) override;

    void OpenSandbox();
    /// Saves the game. `skipCamera` leaves the camera where it is and the on-screen controls hidden.
    void CloseSandbox(bool skipCamera);
    void CloseSandbox() { CloseSandbox(false); }
    /// The panel makes way for the message, and comes back after it.
    void ShowTutorial();
    void OnEditButton() { SetIsInEditMode(!_isInEditMode); }
    void PlaceSelectedItem();
    /// Shows the chosen item and the place button, or hides them when the slot has run out.
    void RefreshSlotSelection();
    /// Takes the selection back to the list.
    void OnBaseOptionsDeselect();

    /// False while props overlap, which keeps the player from placing more and from leaving.
    bool CanPlace() const { return _canPlace; }
    void SetCanPlace(bool canPlace);
    bool IsInEditMode() const { return _isInEditMode; }
    void SetIsInEditMode(bool isInEditMode);
    bool IsOpen() const { return isOpen; }

    const Engine::InputActionReference& UIPoint() const { return _uiPoint; }
    const Engine::InputActionReference& CursorPoint() const { return _cursorPoint; }
    const Engine::InputActionReference& UIClick() const { return _uiClick; }
    const Engine::InputActionReference& CursorClick() const { return _cursorClick; }
    Engine::Ref<ItemContainerUI> ItemContainer() const { return _itemContainer; }
    Engine::Ref<Engine::CanvasGroup> MainCanvasGroup() const { return _mainCanvasGroup; }
    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }
    Engine::Ref<Engine::Button> EditButton() const { return _editButton; }
    Engine::Ref<Services::PlayerControlsInputService> InputService() const;

    // Authored.
    Engine::Ref<Engine::SceneObject> placeButton;
    Engine::Ref<Engine::SceneObject> selectedIcon;
    /// Holds those two.
    Engine::Ref<Engine::CanvasGroup> baseOptions;
    std::string tutorialTitle;
    /// A backslash followed by an n stands for a line break.
    std::string tutorialText;

    /// The slot last clicked, in the container itself; null before that.
    const ItemSlot* SelectedSlot = nullptr;
    Engine::Ref<Engine::Button> SelectedInventoryButton;
    Engine::Ref<DeployableItemDef> selectedItem;

    Engine::Event<> UIOpenedEvent;
    Engine::Event<> UIClosedEvent;
    Engine::Event<Engine::Ref<DeployableItemDef>> PlacingItemEvent;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    /// The main controls and the cancel action, which go together.
    void SetMainControlsActive(bool active);
    void LockListAndOptions();
    void ShowChosenItem(bool show);
    void FrameSandbox();
    void FollowPlayer();
    void SelectFirstSlot();
    void OnCancel() { CloseSandbox(); }
    void OnSchemeChanged(const Engine::InputControlScheme& scheme);
    /// The keys and the mouse share a scheme, but only the keys have the edit mode.
    void OnDeviceChanged(Engine::InputDevice&) { OnSchemeChanged({}); }
    void OnSlotClicked(const ItemSlot& slot);
    void OnSlotSelected(UI::InventoryButtonElement& slotButton);
    void OnTutorialClosed();

    bool _canPlace = true;
    bool _isInEditMode = false;
    bool isOpen = false;
    Engine::InputActionReference _uiPoint;
    Engine::InputActionReference _cursorPoint;
    Engine::InputActionReference _uiClick;
    Engine::InputActionReference _cursorClick;
    Engine::Ref<ItemContainerUI> _itemContainer;
    Engine::Ref<Engine::CanvasGroup> _mainCanvasGroup;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Button> _editButton;
    Engine::Ref<Tween2D> tween;
    Engine::Ref<CameraController2D> cam;
};

}
