#pragma once

#include <cstdint>

namespace Brindlecove::Engine {

/// The keys of a keyboard, named by what is printed on them. Digits are those of the main row.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space,
    Enter, Escape, Tab, Backspace, Delete, Home, End,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Shift, Control, Alt, CapsLock,
    Other, ///< Every key without a name of its own: it still tells that the keyboard is in use.
};
// clang-format on

/// Whether pressing the key puts a character into a text field.
constexpr bool TypesCharacter(Key key) {
    return key <= Key::Space;
}

}
