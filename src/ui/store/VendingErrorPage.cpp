/*
 * Describes the error page's exit button and text by name, requires both to be set and gives the
 * button the cancel icon of the icon set it receives.
 */
#include "ui/store/VendingErrorPage.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/input/UIButtonIconSet.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void VendingErrorPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_exitButton", _exitButton);
    fields("_errorText", _errorText);
}

void VendingErrorPage::Validate(Validator& validator) const {
    validator.Require(_exitButton && _errorText, "it needs its exit button and its error text");
}

// The button is used unchecked, which relies on Validate's requirement.
void VendingErrorPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().secondary);
}

}
