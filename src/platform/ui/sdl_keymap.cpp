/*
 * Translates SDL key symbols, modifier bits and mouse button masks into the virtual-key codes and
 * ShiftState the forms use, and gives the character a key produces on its own. VirtualKeyFromSdl
 * tries the contiguous ranges first (letters, digits, F1..F12), then the keypad table, whose
 * answer depends on num lock, then a switch over the remaining keys. In every step 0 means no
 * mapping. ControlCharacterOfKey works on the result of VirtualKeyFromSdl and a ShiftState such as
 * ShiftStateFromSdl builds.
 */
#include "platform/ui/sdl_keymap.h"

#include <SDL.h>

namespace stavik {
namespace {

// Returns 0 for any key outside the table, and the caller then goes on to the switch; keypad Enter
// and the keypad operators are not in the table and are handled there.
int KeypadKey(SDL_Keycode key, bool num_lock) {
  // With num lock off the keypad digits are the cursor keys printed below them.
  struct Pad {
    SDL_Keycode key;
    int with_num_lock;
    int without;
  };
  static constexpr Pad kPad[] = {
      {SDLK_KP_0, VK_NUMPAD0, VK_INSERT},      {SDLK_KP_1, VK_NUMPAD1, VK_END},
      {SDLK_KP_2, VK_NUMPAD2, VK_DOWN},        {SDLK_KP_3, VK_NUMPAD3, VK_NEXT},
      {SDLK_KP_4, VK_NUMPAD4, VK_LEFT},        {SDLK_KP_5, VK_NUMPAD5, VK_CLEAR},
      {SDLK_KP_6, VK_NUMPAD6, VK_RIGHT},       {SDLK_KP_7, VK_NUMPAD7, VK_HOME},
      {SDLK_KP_8, VK_NUMPAD8, VK_UP},          {SDLK_KP_9, VK_NUMPAD9, VK_PRIOR},
      {SDLK_KP_PERIOD, VK_DECIMAL, VK_DELETE},
  };
  for (const Pad& p : kPad)
    if (p.key == key) return num_lock ? p.with_num_lock : p.without;
  return 0;
}

}  // namespace

int VirtualKeyFromSdl(std::int32_t sdl_keycode, std::uint16_t sdl_mod) {
  const SDL_Keycode key = sdl_keycode;
  // SDL letter symbols are lowercase while virtual keys are uppercase: SDLK_c gives 'A' + 2 = 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // The offset arithmetic assumes both function-key ranges are contiguous: SDLK_F5 gives VK_F1 +
  // 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
  // Tried before the switch so that num lock decides the keypad digits and period. With num lock
  // off, keypad 8 gives VK_UP, the same code as the arrow key.
  if (int pad = KeypadKey(key, (sdl_mod & KMOD_NUM) != 0)) return pad;

  switch (key) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    // Keypad Enter is not told apart from the main Enter key.
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    case SDLK_PAUSE:
      return VK_PAUSE;
    case SDLK_CAPSLOCK:
      return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR:
      return VK_NUMLOCK;
    case SDLK_SCROLLLOCK:
      return VK_SCROLL;
    case SDLK_PRINTSCREEN:
      return VK_SNAPSHOT;
    case SDLK_HELP:
      return VK_HELP;
    case SDLK_APPLICATION:
      return VK_APPS;
    // Left and right Shift, Ctrl and Alt each collapse to one code, while the two GUI keys keep
    // separate codes.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_LGUI:
      return VK_LWIN;
    case SDLK_RGUI:
      return VK_RWIN;
    case SDLK_KP_MULTIPLY:
      return VK_MULTIPLY;
    case SDLK_KP_PLUS:
      return VK_ADD;
    case SDLK_KP_MINUS:
      return VK_SUBTRACT;
    case SDLK_KP_DIVIDE:
      return VK_DIVIDE;
    case SDLK_SEMICOLON:
      return VK_OEM_1;
    case SDLK_EQUALS:
    case SDLK_PLUS:
      return VK_OEM_PLUS;
    case SDLK_COMMA:
      return VK_OEM_COMMA;
    case SDLK_MINUS:
      return VK_OEM_MINUS;
    case SDLK_PERIOD:
      return VK_OEM_PERIOD;
    case SDLK_SLASH:
      return VK_OEM_2;
    case SDLK_BACKQUOTE:
      return VK_OEM_3;
    case SDLK_LEFTBRACKET:
      return VK_OEM_4;
    case SDLK_BACKSLASH:
      return VK_OEM_5;
    case SDLK_RIGHTBRACKET:
      return VK_OEM_6;
    case SDLK_QUOTE:
      return VK_OEM_7;
    case SDLK_LESS:
      return VK_OEM_102;
    default:
      return 0;
  }
}

// Bits combine: Shift held with the left button gives ssShift | ssLeft. The SDL masks here cover
// either side's modifier key.
ShiftState ShiftStateFromSdl(std::uint16_t sdl_mod, std::uint32_t sdl_buttons) {
  ShiftState s = 0;
  if (sdl_mod & KMOD_SHIFT) s |= ssShift;
  if (sdl_mod & KMOD_CTRL) s |= ssCtrl;
  if (sdl_mod & KMOD_ALT) s |= ssAlt;
  if (sdl_buttons & SDL_BUTTON_LMASK) s |= ssLeft;
  if (sdl_buttons & SDL_BUTTON_RMASK) s |= ssRight;
  if (sdl_buttons & SDL_BUTTON_MMASK) s |= ssMiddle;
  return s;
}

char ControlCharacterOfKey(int virtual_key, ShiftState shift) {
  // These four keys give their character whatever modifiers are held.
  switch (virtual_key) {
    case VK_BACK:
      return '\b';
    case VK_TAB:
      return '\t';
    case VK_RETURN:
      return '\r';
    case VK_ESCAPE:
      return 27;
    default:
      break;
  }
  // Shift is ignored, so Ctrl+Shift+C gives 3 like Ctrl+C, and Ctrl+Z gives 26. Any combination
  // that includes Alt yields 0.
  if ((shift & ssCtrl) && !(shift & ssAlt) && virtual_key >= 'A' && virtual_key <= 'Z')
    return char(virtual_key - 'A' + 1);
  return 0;
}

}  // namespace stavik
