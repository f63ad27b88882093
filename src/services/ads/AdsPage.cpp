/*
 * Binds the ad screen to its authored exit button and display, and checks that both are set, since
 * code here and in `AdsManager` uses them directly.
 */
#include "services/ads/AdsPage.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/BitmapImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/input/UIButtonIconSet.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void AdsPage::Describe(Fields& fields) {
    // The base class lists its own fields first.
    UIElement::Describe(fields);
    fields("_exitButton", _exitButton);
    fields("_display", _display);
    // Offers `OnCTA` by name alongside the fields; calling it raises `CTAEvent`.
    fields.Operation("OnCTA", this, &AdsPage::OnCTA);
}

void AdsPage::Validate(Validator& validator) const {
    validator.Require(_exitButton && _display, "it needs its exit button and its display");
}

void AdsPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().primary);
}

}
