/*
 * Shows a random row of digits as words and compares it with the digits pressed. Show makes a new
 * challenge, which empties CurrentInput and fills ExpectedInput; OnChallengeButton then adds each
 * press, compares the two lists and raises SuccessEvent or FailedEvent. A failure does not clear
 * the input, so another try needs a new challenge.
 */
#include "ui/store/ParentalGatePage.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/UIButtonIconSet.h"

#include <numeric>

namespace Brindlecove::UI::Menus {

using namespace Engine;

namespace {

// Ten words less one give 9, so the digits drawn are 0 to 8.
constexpr int challengeDigits = ParentalGatePage::NumberWords.size() - 1;

}

void ParentalGatePage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_numberOfInputsRequired", _numberOfInputsRequired);
    fields("_exitButton", _exitButton);
    fields("_challengeText", _challengeText);
    fields.Operation("OnChallengeButton", this, &ParentalGatePage::OnChallengeButton);
}

void ParentalGatePage::Validate(Validator& validator) const {
    validator.Require(_numberOfInputsRequired >= 1 && _numberOfInputsRequired <= challengeDigits,
                      "a challenge has from 1 to 9 digits");
    validator.Require(_exitButton && _challengeText, "it needs its exit button and its challenge text");
}

void ParentalGatePage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().secondary);
}

void ParentalGatePage::Show() {
    GenerateChallenge();
    UIElement::Show();
}

void ParentalGatePage::GenerateChallenge() {
    CurrentInput.clear();
    ExpectedInput = GetShuffledNumbers();
    _challengeText->SetText(GetNumberString(ExpectedInput));
}

std::vector<int> ParentalGatePage::GetShuffledNumbers() const {
    std::vector<int> digits(challengeDigits);
    std::iota(digits.begin(), digits.end(), 0);
    // Shuffles from the back. It relies on Range leaving out its upper bound: at index 8 that
    // bound is 9, one past the last element.
    for (int index = challengeDigits - 1; index >= 1; --index)
        std::swap(digits[index], digits[Random::Range(0, index + 1)]);
    // The clamp keeps resize from growing the list, which would add zeros as repeated digits.
    digits.resize(std::clamp(_numberOfInputsRequired, 0, challengeDigits));
    return digits;
}

std::string ParentalGatePage::GetNumberString(const std::vector<int>& digits) {
    std::string words;
    for (const int digit : digits) {
        // A digit without a word is logged and skipped, so {4, 12, 0} gives "FOUR, ZERO".
        if (digit < 0 || digit >= Count(NumberWords))
            Log::Error("no string version of {} in NumberWords", digit);
        else
            words.append(words.empty() ? "" : ", ").append(NumberWords[digit]);
    }
    return words;
}

void ParentalGatePage::OnChallengeButton(int digit) {
    // A solved challenge ignores further presses, so SuccessEvent comes once per challenge.
    if (CurrentInput == ExpectedInput)
        return;
    AudioManager::Instance()->Play("sfx-ui-buttonclick");
    CurrentInput.push_back(digit);
    // True unless the input so far is a prefix of the answer: for 4, 7, 1 the input 4, 7 raises
    // nothing yet, while 4, 2 fails.
    if (std::ranges::mismatch(CurrentInput, ExpectedInput).in1 != CurrentInput.end()) {
        Log::Info("parental gate failed");
        FailedEvent.Raise();
    } else if (CurrentInput == ExpectedInput) {
        Log::Info("parental gate success");
        SuccessEvent.Raise();
    }
}

}
