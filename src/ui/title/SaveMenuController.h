#pragma once

#include "ui/framework/MenuController.h"

namespace Brindlecove::Services {
class SaveLoadService;
}

namespace Brindlecove::UI::Menus {

class SaveSlotElement;

/// The title screen's menu of save slots: choosing one to play, and deleting one.
class SaveMenuController : public MenuController {
public:
    void Describe(Engine::Fields& fields) override;

    /// Closes the menu and raises `PlayEvent`.
    void Play();

    void OnSlotSubmit(Engine::Ref<SaveSlotElement> slot);
    void OnPlayPressed();
    void OnDeletePressed();
    void OnDeleteConfirmed();
    void OnCourtesyDialogClosed();
    void OnDropdownClose();
    void OnSlotsReloaded();

    Engine::Ref<Services::SaveLoadService> SaveService() const { return _saveLoadService; }

    /// The save service's selected slot is to be played.
    Engine::Event<> PlayEvent;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnBegin() override;

private:
    void ReloadSlots();

    Engine::Ref<Services::SaveLoadService> _saveLoadService;
};

}
