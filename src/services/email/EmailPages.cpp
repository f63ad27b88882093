/*
 * Turns what the player does on the sign-up pages into events, and leaves the moves between pages
 * to their subscriber. The form checks its address on submit: a bad one brings up the validation
 * text, a good one goes out with SubmitEvent. Validate demands the linked elements because the
 * other methods use them without a test.
 */
#include "services/email/EmailPages.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/UIButtonIconSet.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void EmailPopupPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_exitButton", _exitButton);
    fields.Operation("OnSignUpButton", this, &EmailPopupPage::OnSignUpButton);
}

void EmailPopupPage::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(_exitButton), "it needs its exit button");
}

void EmailPopupPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().primary);
}

void EmailFormPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_email", _email);
    fields("_validationText", _validationText);
    fields("_exitButton", _exitButton);
    fields.Operation("OnSubmitButton", this, &EmailFormPage::OnSubmitButton);
    fields.Operation("OnInputChange", this, &EmailFormPage::OnInputChange);
}

void EmailFormPage::Validate(Validator& validator) const {
    validator.Require(_email && _validationText && _exitButton,
                      "it needs its address field, its validation text and its exit button");
}

void EmailFormPage::OnCreated() {
    UIElement::OnCreated();
    // Set in code, so it holds whatever content type the field was authored with.
    _email->contentType = ContentType::EmailAddress;
}

void EmailFormPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().primary);
}

void EmailFormPage::OnInputChange(const std::string&) {
    // Any edit hides the warning, even if the address is still wrong; the next submit checks it
    // again.
    _validationText->Owner().SetActive(false);
}

void EmailFormPage::OnSubmitButton() {
    if (!IsValidEmail()) {
        _validationText->Owner().SetActive(true);
        AudioManager::Instance()->Play("sfx-ui-buttondisabled");
        return;
    }
    AudioManager::Instance()->Play("sfx-ui-buttonconf");
    SubmitEvent.Raise(_email->GetText());
}

bool EmailFormPage::IsValidEmail() const {
    const std::string& address = _email->GetText();
    const std::vector<std::string_view> halves = Split(address, '@');
    if (halves.size() != 2 || halves[0].empty() || address.find_first_of(" \t\n\v\f\r") != address.npos)
        return false;
    // Searching from index 1 ignores a leading dot, and something must follow the dot that is
    // found. "b.co" has it at 1, and 2 < 4 passes; "b." has it at 1 too, but 2 < 2 fails.
    const std::size_t dot = halves[1].find('.', 1);
    return dot != std::string_view::npos && dot + 1 < halves[1].size();
}

void EmailErrorPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_details", _details);
    fields.Operation("OnCancelButton", this, &EmailErrorPage::OnCancelButton);
}

void EmailErrorPage::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(_details), "it needs its details text");
}

void EmailErrorPage::Configure(const std::string& message) {
    _details->SetText(message);
}

}
