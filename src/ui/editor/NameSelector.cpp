/*
 * Keeps the character editor inactive while the name is typed, then stores the trimmed name in the
 * player data and swaps which of the two objects is active.
 */
#include "ui/editor/NameSelector.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/data/DataManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/utilities/ExtensionMethods.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Decoding comes first so that a space of several bytes, such as U+3000, is matched as one
// character. In text of spaces alone the first search gives npos and the erase empties the string.
// The second search then gives npos too, and npos + 1 wraps to 0, a valid position even in an
// empty string.
std::string Trimmed(std::string_view text) {
    constexpr std::u32string_view whiteSpace = U" \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005"
                                               U"\u2006\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000";
    std::u32string characters = Utf8::Decode(text);
    characters.erase(0, characters.find_first_not_of(whiteSpace));
    characters.erase(characters.find_last_not_of(whiteSpace) + 1);
    return Utf8::Encode(characters);
}

}

void NameSelector::Describe(Fields& fields) {
    fields("nameInput", nameInput);
    fields("myCanvas", myCanvas);
    fields("characterEditor", characterEditor);
    fields.Operation("ConfirmName", this, &NameSelector::ConfirmName);
}

void NameSelector::OnBegin() {
    characterEditor->SetActive(false);
    Services::PlayerControlsInputService& input = *CharacterInputManager::FindInputService();
    input.SetCurrentActionMap(input.Controls().UI());
    nameInput->Select();
}

void NameSelector::ConfirmName() {
    ExtensionMethods::SetVisible(*myCanvas, false);
    const std::string name = Trimmed(nameInput->GetText());
    // A name typed as spaces alone is empty by now, so it becomes "Player" as well.
    DataManager::Instance()->playerData.playerName = name.empty() ? "Player" : name;
    Owner().SetActive(false);
    characterEditor->SetActive(true);
}

}
