/*
 * Edits a line of text from keystrokes and the pointer, and shows it through a label, a caret and
 * a mark. Selecting the field begins editing; OnLateFrame then passes keystrokes to Apply, which
 * moves the caret or calls Insert, the one place where typing changes the text. `caret` and
 * `markStart` count decoded characters, not bytes, and what lies between them is marked; when they
 * are equal, nothing is.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/content/Fields.h"
#include "engine/content/Validator.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"

namespace Brindlecove::Engine {

namespace {

constexpr float blinkPeriod = 1.1f;
constexpr float caretRoom = 8;

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

bool IsAllowed(ContentType type, char32_t character, std::u32string_view text, std::size_t index) {
    const bool isDigit = character >= '0' && character <= '9';
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    switch (type) {
    case ContentType::Standard:
        // Not the control characters, nor the joiner that a label would swallow.
        return character >= ' ' && (character < 0x7f || character > 0x9f) && character != U'\u2060';
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
        // Nothing may go before a leading minus: a 3 typed at the start of "-5" would make "3-5".
        if (index == 0 && text.starts_with('-'))
            return false;
        return isDigit || (character == '-' && index == 0) ||
               (character == '.' && type == ContentType::DecimalNumber && !IsAmong('.', text));
    case ContentType::EmailAddress:
        return isDigit || isLetter || IsAmong(character, U".!#$%&'*+-/=?^_`{|}~") ||
               (character == '@' && !IsAmong('@', text));
    }
    return false;
}

}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text);
    fields("contentType", contentType);
    fields("characterLimit", characterLimit);
    fields("textComponent", textComponent);
    fields("placeholder", placeholder);
    fields("caretGraphic", caretGraphic);
    fields("markGraphic", markGraphic);
    fields("onValueChanged", onValueChanged);
    fields("onEndEdit", onEndEdit);
    fields("onSubmit", onSubmit);
    fields.Operation("SetText", this, &InputField::SetText);
}

void InputField::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(textComponent), "a text field needs a textComponent");
}

void InputField::SetText(const std::string& newText) {
    if (text == newText)
        return;
    SetTextWithoutNotify(newText);
    onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(const std::string& newText) {
    text = newText;
    caret = markStart = Utf8::Decode(text).size();
    ShowText();
}

void InputField::BeginEditing() {
    // A second call while editing must change nothing, or it would mark the whole text again.
    if (isEditing || !IsActiveAndEnabled() || !IsInteractable())
        return;
    isEditing = true;
    // All of it is marked, so that typing replaces it.
    markStart = 0;
    caret = Utf8::Decode(text).size();
    blinkStart = Time::UnscaledNow();
    GetSystem<InputSystem>().SetTextInputActive(true);
}

void InputField::EndEditing() {
    // Submitting ends the editing and a later deselect calls this again; the exchange lets
    // onEndEdit be raised once.
    if (!std::exchange(isEditing, false))
        return;
    GetSystem<InputSystem>().SetTextInputActive(false);
    ShowCaret();
    onEndEdit.Raise(text);
}

void InputField::OnSelect(const EventData& eventData) {
    Selectable::OnSelect(eventData);
    BeginEditing();
    onSelect.Raise(text);
}

void InputField::OnDeselect(const EventData& eventData) {
    Selectable::OnDeselect(eventData);
    EndEditing();
    onDeselect.Raise(text);
}

void InputField::OnSubmit(const EventData&) {
    if (!isEditing)
        return BeginEditing();
    // Letters that came in the same frame as the key belong to what is submitted.
    for (const Keystroke& keystroke : GetSystem<InputSystem>().Keystrokes())
        Apply(keystroke);
    // Ends before onSubmit is raised. OnLateFrame skips a field that is not being edited, so the
    // keystrokes applied above are not applied twice.
    EndEditing();
    onSubmit.Raise(text);
}

void InputField::OnMove(const MoveEventData& eventData) {
    // While editing, sideways moves belong to the caret; up and down still leave the field.
    if (!isEditing || eventData.direction.x == 0)
        Selectable::OnMove(eventData);
}

void InputField::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Also when navigation passes it by in favour of a wrapper.
    Select();
    BeginEditing();
    // Comes after BeginEditing, which marks the whole text, and replaces that mark with a caret
    // under the pointer. Dragging then moves the caret alone, and so marks from here.
    caret = markStart = IndexAt(eventData.position);
}

void InputField::OnDrag(const PointerEventData& eventData) {
    caret = IndexAt(eventData.position);
}

void InputField::OnCreated() {
    if (textComponent) {
        // Typed markup has to show as it is, on a single line, because OffsetOf and IndexAt match
        // glyphs to characters one to one and look only at x.
        textComponent->SetRichText(false);
        textComponent->SetWrap(false);
    }
    ShowText();
}

void InputField::OnDeactivated() {
    Selectable::OnDeactivated();
    // Switching the field off ends the editing silently, without onEndEdit.
    if (std::exchange(isEditing, false))
        GetSystem<InputSystem>().SetTextInputActive(false);
    ShowCaret();
}

void InputField::OnLateFrame() {
    if (isEditing && !IsInteractable())
        EndEditing();
    if (!isEditing)
        return;
    // Walks a copy, so that the loop stays valid even if a listener of onValueChanged makes the
    // list change.
    for (const Keystroke& keystroke : std::vector(GetSystem<InputSystem>().Keystrokes()))
        Apply(keystroke);
    ShowCaret();
}

void InputField::Apply(const Keystroke& keystroke) {
    blinkStart = Time::UnscaledNow();
    if (!keystroke.text.empty())
        return Insert(Utf8::Decode(keystroke.text));

    const std::size_t length = Utf8::Decode(text).size();
    const std::size_t before = caret > 0 ? caret - 1 : 0, after = std::min(caret + 1, length);
    // Without shift, an arrow first goes to the edge of the mark instead of one step on: with 2 to
    // 5 marked, left gives 2 and right gives 5.
    const bool leavesMark = caret != markStart && !keystroke.shift;
    switch (keystroke.key) {
    case Key::Backspace:
    case Key::Delete:
        // With nothing marked, the caret steps over one character and so marks it for Insert to
        // erase: Backspace at 3 removes character 2. At the start of the text it removes nothing.
        if (caret == markStart)
            caret = keystroke.key == Key::Backspace ? before : after;
        return Insert({});
    case Key::A:
        if (keystroke.control) {
            markStart = 0;
            caret = length;
        }
        return;
    case Key::LeftArrow:
        caret = leavesMark ? std::min(caret, markStart) : before;
        break;
    case Key::RightArrow:
        caret = leavesMark ? std::max(caret, markStart) : after;
        break;
    case Key::Home:
        caret = 0;
        break;
    case Key::End:
        caret = length;
        break;
    default:
        return;
    }
    // With shift held, markStart stays behind and the mark grows or shrinks with the caret.
    if (!keystroke.shift)
        ReleaseSelection();
}

// Works on a decoded copy, so that returning early leaves text, caret and mark untouched. Empty
// input erases the mark.
void InputField::Insert(std::u32string_view typed) {
    std::u32string characters = Utf8::Decode(text);
    const std::size_t start = std::min(caret, markStart);
    characters.erase(start, std::max(caret, markStart) - start);
    std::size_t end = start;
    for (const char32_t character : typed) {
        // Counted after the mark is erased, so a full field still takes a replacement. A limit of
        // 0 or less means none.
        const bool hasRoom = characterLimit <= 0 || std::ssize(characters) < characterLimit;
        // Judges each character against what has been accepted so far: "1.2.3" put into an empty
        // decimal field becomes "1.23".
        if (hasRoom && IsAllowed(contentType, character, characters, end))
            characters.insert(end++, 1, character);
    }
    // A refused key must not wipe out what is marked.
    if (!typed.empty() && end == start)
        return;

    caret = markStart = end;
    // Backspace at the start, or typing the same letter over a marked one, changes nothing and
    // raises nothing.
    if (const std::string edited = Utf8::Encode(characters); edited != text) {
        text = edited;
        ShowText();
        onValueChanged.Raise(text);
    }
}

void InputField::ShowText() {
    if (textComponent)
        textComponent->SetText(text);
    if (placeholder)
        placeholder->SetEnabled(text.empty());
    ShowCaret();
}

void InputField::ShowCaret() {
    // Shown for the first 0.55 seconds of each 1.1. Apply resets blinkStart, so the caret is
    // visible right after a key.
    if (caretGraphic)
        caretGraphic->SetEnabled(isEditing && Repeat(Time::UnscaledNow() - blinkStart, blinkPeriod) < blinkPeriod / 2);
    if (markGraphic)
        markGraphic->SetEnabled(isEditing && caret != markStart);
    if (!textComponent)
        return;

    RectTransform& line = textComponent->GetRectTransform();
    if (!isEditing)
        return line.SetAnchoredPosition(Vec2(0));
    const float at = OffsetOf(caret), from = OffsetOf(markStart);
    if (caretGraphic)
        caretGraphic->GetRectTransform().SetAnchoredPosition({at, 0});
    if (markGraphic) {
        markGraphic->GetRectTransform().SetAnchoredPosition({std::min(at, from), 0});
        markGraphic->GetRectTransform().SetWidth(std::abs(at - from));
    }
    const float room = line.Width() - caretRoom;
    // The line may slide neither past the caret nor so far that room stays empty after the text.
    // The byte count is no less than the number of characters, so OffsetOf gives the end of the
    // text.
    const float furthest = std::min(at, OffsetOf(text.size()) - room);
    // With a room of 192 and a text of 300, a caret at the end slides the line by 108. Moving the
    // caret back to 50 reduces that to 50, which puts it at the left edge. A text that fits stays
    // at 0.
    const float slid = std::max({0.0f, at - room, std::min(-line.AnchoredPosition().x, furthest)});
    line.SetAnchoredPosition({-slid, 0});
}

float InputField::OffsetOf(std::size_t index) const {
    const std::vector<PlacedGlyph>& glyphs = textComponent->CurrentLayout().glyphs;
    if (index < glyphs.size())
        return glyphs[index].x;
    // Past the last glyph, the caret stands at its right edge.
    return glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance;
}

std::size_t InputField::IndexAt(Vec2 screenPoint) const {
    const RectTransform& line = textComponent->GetRectTransform();
    const float x = line.ScreenToLocal(screenPoint).value_or(Vec2(0)).x - line.LocalRect().min.x;
    // Counts the glyphs whose middle lies left of the point: for one at 10 that is 8 wide, a click
    // at 13 lands before it and one at 15 after it.
    return std::ranges::count_if(textComponent->CurrentLayout().glyphs,
                                 [x](const PlacedGlyph& glyph) { return glyph.x + glyph.advance / 2 < x; });
}

}
