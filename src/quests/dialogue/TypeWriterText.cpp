/*
 * Reveals a line in a Text label over time. StartTypeWriteText launches the TypeWrite routine,
 * which decodes targetString once and lets a running progress value decide how many characters are
 * due; Advance turns that into a new position, jumping past a listed tag together with what it
 * encloses. Typing to the end and skipping ahead both finish in FinishTypeWriteText, so listeners
 * get the same event either way. The label is fetched in OnCreated, which has to run before the
 * other methods use it.
 */
#include "quests/dialogue/TypeWriterText.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::size_t tagLength = 3;

}

void TypeWriterText::Describe(Fields& fields) {
    fields("charactersPerSecond", charactersPerSecond);
    fields("targetString", targetString);
    fields("onFinishedEvent", onFinishedEvent);
    fields("bbCodes", bbCodes);
}

void TypeWriterText::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<Text>()), "a typewriter needs a Text on its object");
    // TypeWrite divides by this number to get its pause.
    validator.Require(charactersPerSecond > 0, "charactersPerSecond must be above 0");
    for (const std::string& tag : bbCodes) {
        validator.Require(tag.size() == tagLength && tag.starts_with('<') && tag == ToLower(tag),
                          "each of bbCodes is an opening tag of three characters in lower case");
    }
}

void TypeWriterText::OnCreated() {
    _textLabel = GetComponent<Text>();
    _textLabel->SetText("");
}

void TypeWriterText::StartTypeWriteText() {
    // An earlier run is stopped first, since two routines would share _currentChar and write to
    // the same label.
    _typeWriteRoutine.Stop();
    _currentChar = 0;
    _textLabel->SetText("");
    isTypeWriting = true;
    _typeWriteRoutine = StartRoutine(TypeWrite());
}

void TypeWriterText::FinishTypeWriteText() {
    _typeWriteRoutine.Stop();
    _textLabel->SetText(targetString);
    onFinishedEvent.Raise();
    isTypeWriting = false;
    _currentChar = 0;
}

void TypeWriterText::ClearTypeWriteText() {
    _typeWriteRoutine.Stop();
    _currentChar = 0;
    _textLabel->SetText("");
    targetString.clear();
    isTypeWriting = false;
}

Routine TypeWriterText::TypeWrite() {
    // Counting in code points keeps substr from cutting a multi-byte character in half. An empty
    // text skips the loop and still raises the finished event.
    const std::u32string text = Utf8::Decode(targetString);
    const auto speed = static_cast<float>(charactersPerSecond);
    // The first character shows at once, so that a line's label is never drawn empty.
    float progress = 1;
    while (_currentChar < text.size()) {
        // A tag that appeared whole has run ahead of the progress, and nothing is due until that has caught up.
        const std::size_t due = std::min(static_cast<std::size_t>(progress), text.size());
        if (due > _currentChar) {
            _currentChar = Advance(text, due - _currentChar);
            _textLabel->SetText(Utf8::Encode(text.substr(0, _currentChar)));
        }
        if (_currentChar >= text.size())
            break;
        co_await Seconds(1 / speed);
        progress += Time::Delta() * speed;
    }
    FinishTypeWriteText();
}

// With "<b>" listed and "a<b>hi</b>c" typed up to position 1, a count of 1 finds the tag at 1 and
// its closing tag at 6, and returns 6 + 4 = 10. The next character then waits until progress
// reaches 11.
std::size_t TypeWriterText::Advance(std::u32string_view text, std::size_t count) const {
    const std::size_t plainEnd = _currentChar + count;
    const std::size_t opening = text.find(U'<', _currentChar);
    if (opening >= plainEnd)
        return plainEnd;
    const std::string tag = ToLower(Utf8::Encode(text.substr(opening, tagLength)));
    if (!Contains(bbCodes, tag))
        return plainEnd;
    const std::u32string closingTag = Utf8::Decode("</" + tag.substr(1));
    const std::size_t closing = text.find(closingTag, opening);
    // A tag that is not closed is typed like plain text.
    return closing == text.npos ? plainEnd : closing + closingTag.size();
}

}
