#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::UI::Menus {

/// Asks before a saved game is deleted.
class ConfirmDeleteSavePage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}

    void Delete() { DeleteEvent.Raise(); }

    Engine::Event<> DeleteEvent;
};

/// Says that a saved game has been deleted.
class DeletedCourtesyPage : public UIElement {
public:
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}
};

/// Warns that a saved game comes from an older version.
class OutdatedSavePage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}

    void OnPlayAnyways() { PlayEvent.Raise(); }

    Engine::Event<> PlayEvent;
};

}
