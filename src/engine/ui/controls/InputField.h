#pragma once

#include "engine/ui/controls/Selectable.h"

#include <string>

namespace Brindlecove::Engine {

class Text;
struct Keystroke;

/// Which characters can be typed.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, EmailAddress };

/// One line of text that the player can edit. Editing starts when the field is selected, pressed or submitted. It ends
/// on submit, cancel, a press elsewhere or the loss of the selection, and always keeps what was typed.
class InputField : public Selectable, public ISubmitHandler, public ICancelHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;

    /// UTF-8, never read as markup.
    const std::string& GetText() const { return text; }
    /// A change raises `onValueChanged`.
    void SetText(const std::string& newText);
    void SetTextWithoutNotify(const std::string& newText);

    bool IsEditing() const { return isEditing; }
    void BeginEditing();
    void EndEditing();
    /// Unmarks the marked stretch of text.
    void ReleaseSelection() { markStart = caret; }

    void OnSelect(const EventData& eventData) override;
    void OnDeselect(const EventData& eventData) override;
    void OnSubmit(const EventData& eventData) override;
    void OnCancel(const EventData&) override { EndEditing(); }
    void OnMove(const MoveEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    /// Each carries the text. `onSubmit` follows `onEndEdit` when the submit action ended the editing.
    Event<std::string> onValueChanged, onEndEdit, onSubmit, onSelect, onDeselect;
    ContentType contentType = ContentType::Standard;
    /// In characters; 0 for none.
    int characterLimit = 0;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void OnLateFrame() override;

    void Apply(const Keystroke& keystroke);
    /// Puts those of the characters that are allowed in place of the marked stretch.
    void Insert(std::u32string_view typed);
    void ShowText();
    void ShowCaret();
    float OffsetOf(std::size_t index) const;
    std::size_t IndexAt(Vec2 screenPoint) const;

    std::string text;
    /// Left-aligned, filling a parent that masks it. It slides sideways to keep the caret in view.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Children of the text, anchored to its left edge, with their pivots on the left.
    Ref<Graphic> caretGraphic, markGraphic;

    bool isEditing = false;
    /// The marked stretch lies between these two, counted in characters.
    std::size_t caret = 0;
    std::size_t markStart = 0;
    float blinkStart = 0;
};

}
