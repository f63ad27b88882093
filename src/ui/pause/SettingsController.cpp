/*
 * Connects the one-page settings menu to its controller: a close request from the page closes the
 * menu, and the exit button takes its icon from the set it is handed.
 */
#include "ui/pause/SettingsController.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/input/UIButtonIconSet.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void SettingsPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_exitButton", _exitButton);
}

void SettingsPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().primary);
}

void SettingsController::SubscribeEvents() {
    if (const auto page = GetPage<SettingsPage>())
        page->CloseRequestEvent.Add(this, &SettingsController::Close);
}

// RemoveAll drops each handler bound to this controller, so the page's event cannot call it
// afterwards.
void SettingsController::UnsubscribeEvents() {
    if (const auto page = GetPage<SettingsPage>())
        page->CloseRequestEvent.RemoveAll(this);
}

}
