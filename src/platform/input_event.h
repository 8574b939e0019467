#pragma once

#include <string>
#include <variant>

#include "platform/geometry.h"

namespace frelbix {

enum class PointerButton { Left, Right, Middle };

// clang-format off
enum class Key {
    Escape, Return, KeypadEnter, Tab, Backspace, Delete, Home, End, Space,
    Left, Right, Up, Down,
    Shift, Control, Command,  // the left and the right key count as one
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
// clang-format on

// Positions are in canvas units: origin in the centre, y up.
struct PointerMoved {
    Vec2 position;
};
struct ButtonChanged {
    PointerButton button;
    bool down;
};
struct WheelTurned {
    float notches;  // positive away from the user
};
struct KeyChanged {
    Key key;
    bool down;  // true again for every auto-repeat
};
struct TextTyped {
    std::string utf8;
};
struct FocusChanged {
    bool focused;
};
// The window's close button, or the like.
struct CloseRequested {};

using InputEvent =
    std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, TextTyped, FocusChanged, CloseRequested>;

}  // namespace frelbix
