/*
 * Translates SDL keycodes into the program's own keys, giving nothing for a code that it does not
 * know.
 */
#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "platform/input_event.h"

namespace frelbix {

inline std::optional<Key> KeyOf(SDL_Keycode code) {
    // Left and right modifiers share one Key, so callers cannot tell them apart.
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LGUI, Key::Command},
        {SDLK_RGUI, Key::Command},
    };
    // Digits and letters go by offset, so Key must list each run unbroken and in order: SDLK_c is
    // SDLK_a + 2 and becomes Key::A + 2.
    if (code >= SDLK_0 && code <= SDLK_9) return Key(static_cast<int>(Key::Digit0) + code - SDLK_0);
    if (code >= SDLK_a && code <= SDLK_z) return Key(static_cast<int>(Key::A) + code - SDLK_a);
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

}  // namespace frelbix
