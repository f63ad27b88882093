#pragma once

#include "ui/framework/UIElement.h"

#include <array>

namespace Brindlecove::Engine {
class Button;
class Text;
}

namespace Brindlecove::UI::Menus {

/// Stands before anything that is meant for adults: it spells out a few digits, which have to be pressed in order.
/// The menu that holds the page decides what follows success and failure.
class ParentalGatePage : public UIElement {
public:
    static constexpr std::array<std::string_view, 10> NumberWords{"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                                                  "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;
    /// With a new challenge.
    void Show() override;

    void GenerateChallenge();
    /// As many different digits as a challenge has; 9 is never among them.
    std::vector<int> GetShuffledNumbers() const;
    static std::string GetNumberString(const std::vector<int>& digits);
    void OnChallengeButton(int digit);

    int NumberOfInputsRequired() const { return _numberOfInputsRequired; }
    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }
    Engine::Ref<Engine::Text> ChallengeText() const { return _challengeText; }

    std::vector<int> ExpectedInput;
    std::vector<int> CurrentInput;
    Engine::Event<> SuccessEvent;
    /// Raised by the first wrong digit, and by every digit after it.
    Engine::Event<> FailedEvent;

private:
    int _numberOfInputsRequired = 3;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Text> _challengeText;
};

}
