#pragma once
// Translation of SDL key symbols and modifier bits into virtual-key codes and ShiftState.
// Deliberately free of SDL types, so the screen back end's translation can be tested without
// including SDL anywhere else.

#include <cstdint>

#include "platform/ui/keys.h"

namespace stavik {

// The virtual-key code of an SDL key symbol (SDL_Keycode) under the SDL modifier bits
// `sdl_mod` (num lock decides what the keypad sends). 0 when the key has none.
int VirtualKeyFromSdl(std::int32_t sdl_keycode, std::uint16_t sdl_mod);

// Shift/Ctrl/Alt from SDL modifier bits and the held buttons from an SDL button mask.
ShiftState ShiftStateFromSdl(std::uint16_t sdl_mod, std::uint32_t sdl_buttons);

// The character a key produces by itself, for keys that deliver no text input of their own:
// Backspace, Tab, Enter, Escape, and Ctrl with a letter (1..26). 0 for every other key.
char ControlCharacterOfKey(int virtual_key, ShiftState shift);

}  // namespace stavik
