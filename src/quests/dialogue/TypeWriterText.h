#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {

/// Types a line into the label on its object, character by character.
class TypeWriterText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void StartTypeWriteText();
    /// Shows the whole text at once and raises `onFinishedEvent`.
    void FinishTypeWriteText();
    /// Forgets the text without raising anything.
    void ClearTypeWriteText();

    int charactersPerSecond = 80;
    bool isTypeWriting = false;
    std::string targetString;
    Engine::Event<> onFinishedEvent;
    /// Opening tags of three characters in lower case, such as "<b>". Each appears in one go with all that it encloses.
    std::vector<std::string> bbCodes;

protected:
    void OnCreated() override;

private:
    Engine::Routine TypeWrite();
    /// Where typing stands after `count` more characters, or after the listed tag that opens among them.
    std::size_t Advance(std::u32string_view text, std::size_t count) const;

    Engine::Ref<Engine::Text> _textLabel;
    /// Counted in characters, not bytes.
    std::size_t _currentChar = 0;
    Engine::RoutineHandle _typeWriteRoutine;
};

}
