/*
 * Checks the translation helpers around the screen backend: SDL keys and modifiers become virtual
 * keys and shift state, keys yield control characters, and densities yield the zoom and pixel
 * aspect. It also covers the cursor table with its loadable slots and the character-to-key map
 * used for headless typing. Most tests are table-driven; the cursor slots keep their state between
 * calls.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/ui/cursors.h"
#include "platform/ui/headless_driver.h"
#include "platform/ui/screen_backend.h"
#include "platform/ui/sdl_keymap.h"

namespace stavik {
namespace {

// Letters map to their upper-case code whatever the modifiers, while keypad keys depend on num
// lock.
TEST(SdlKeymap, KeysMapToTheirVirtualKeyCodes) {
  struct Case {
    SDL_Keycode sdl;
    Uint16 mod;
    int vk;
  } cases[] = {
      {SDLK_a, 0, 'A'},
      {SDLK_z, KMOD_SHIFT, 'Z'},
      {SDLK_0, 0, '0'},
      {SDLK_9, 0, '9'},
      {SDLK_BACKSPACE, 0, VK_BACK},
      {SDLK_TAB, 0, VK_TAB},
      {SDLK_RETURN, 0, VK_RETURN},
      {SDLK_KP_ENTER, 0, VK_RETURN},
      {SDLK_LSHIFT, 0, VK_SHIFT},
      {SDLK_RCTRL, 0, VK_CONTROL},
      {SDLK_LEFT, 0, VK_LEFT},
      {SDLK_DOWN, 0, VK_DOWN},
      {SDLK_HOME, 0, VK_HOME},
      {SDLK_END, 0, VK_END},
      {SDLK_DELETE, 0, VK_DELETE},
      {SDLK_INSERT, 0, VK_INSERT},
      {SDLK_PERIOD, 0, VK_OEM_PERIOD},
      {SDLK_COMMA, 0, VK_OEM_COMMA},
      {SDLK_MINUS, 0, VK_OEM_MINUS},
      {SDLK_EQUALS, 0, VK_OEM_PLUS},
      {SDLK_PLUS, 0, VK_OEM_PLUS},
      {SDLK_KP_1, KMOD_NUM, VK_NUMPAD1},
      {SDLK_KP_1, 0, VK_END},  // num lock off: the key's cursor function
      {SDLK_KP_PERIOD, KMOD_NUM, VK_DECIMAL},
      {SDLK_KP_MINUS, 0, VK_SUBTRACT},
      {SDLK_F1, 0, VK_F1},
      {SDLK_PAGEUP, 0, VK_PRIOR},
      {SDLK_UNKNOWN, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VirtualKeyFromSdl(c.sdl, c.mod), c.vk) << "SDL key " << c.sdl;
}

TEST(SdlKeymap, ModifiersAndButtonsBecomeShiftState) {
  EXPECT_EQ(ShiftStateFromSdl(KMOD_LSHIFT | KMOD_RCTRL, 0), ssShift | ssCtrl);
  EXPECT_EQ(ShiftStateFromSdl(KMOD_LALT, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK),
            ssAlt | ssLeft | ssRight);
  // Lock states are not part of the shift state.
  EXPECT_EQ(ShiftStateFromSdl(KMOD_NUM | KMOD_CAPS, 0), 0);
}

TEST(SdlKeymap, KeysWithoutTextInputStillTypeTheirCharacter) {
  EXPECT_EQ(ControlCharacterOfKey(VK_BACK, 0), '\b');
  EXPECT_EQ(ControlCharacterOfKey(VK_RETURN, 0), '\r');
  // With Ctrl held, a letter becomes its control code: 3 for C.
  EXPECT_EQ(ControlCharacterOfKey('C', ssCtrl), 3);
  EXPECT_EQ(ControlCharacterOfKey('C', 0), 0);  // the text input delivers 'c'
  EXPECT_EQ(ControlCharacterOfKey(VK_LEFT, 0), 0);
}

// Without a usable variable, the zoom is the density over 96, kept between 1 and 8: 192 gives 2
// and 1e9 gives 8. "3" and "1" override the density, while "abc", "2x" and "" fall back to it, and
// "9" gives 1 at 96.
TEST(Zoom, ComesFromTheEnvironmentOrTheDensity) {
  struct Case {
    double dpi;
    const char* env;
    int zoom;
  } cases[] = {
      {96, nullptr, 1}, {192, nullptr, 2}, {288, nullptr, 3}, {60, nullptr, 1}, {1e9, nullptr, 8},
      {96, "3", 3},     {192, "1", 1},     {96, "0", 1},      {192, "abc", 2},  {96, "9", 1},
      {96, "2x", 1},    {0, nullptr, 1},   {-5, nullptr, 1},  {96, "", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseZoom(c.dpi, c.env), c.zoom) << c.dpi << " " << (c.env ? c.env : "-");
}

// Equal densities give 36 by 36; otherwise y is 36 scaled by horizontal over vertical, so 36 * 120
// / 100 = 43.2 becomes 43 and 36 * 100 / 120 gives 30. Non-positive densities, and ratios as far
// apart as 300 to 96, fall back to 36 by 36.
TEST(ScreenBackend, PixelAspectFollowsTheDisplaysDensities) {
  struct Case {
    double horizontal, vertical;
    int x, y;
  };
  const Case cases[] = {
      {96, 96, 36, 36}, {120, 100, 36, 43}, {100, 120, 36, 30}, {0, 96, 36, 36},
      {96, -1, 36, 36}, {300, 96, 36, 36},  {96, 300, 36, 36},
  };
  for (const Case& c : cases) {
    const PixelAspect aspect = PixelAspectFromDpi(c.horizontal, c.vertical);
    EXPECT_EQ(aspect.x, c.x) << c.horizontal << " " << c.vertical;
    EXPECT_EQ(aspect.y, c.y) << c.horizontal << " " << c.vertical;
  }
}

TEST(Cursors, IdentifiersAndResourceSlots) {
  EXPECT_EQ(CursorFromIdentifier("crHandPoint"), crHandPoint);
  // Identifier lookup ignores case.
  EXPECT_EQ(CursorFromIdentifier("CRCROSS"), crCross);
  EXPECT_FALSE(CursorFromIdentifier("crNothing").has_value());
  EXPECT_EQ(CursorToIdentifier(crSizeWE), "crSizeWE");
  EXPECT_EQ(ShapeOfCursor(crHandPoint), CursorShape::kHand);
  EXPECT_EQ(ShapeOfCursor(crCross), CursorShape::kCrosshair);

  // Slot 3 starts empty and shows the arrow. A failed load keeps the cursor already there, and
  // slot 0 cannot be loaded.
  EXPECT_EQ(ShapeOfCursor(3), CursorShape::kArrow);  // an empty slot
  EXPECT_TRUE(LoadCursorByName(3, "CURHAND"));
  EXPECT_EQ(ShapeOfCursor(3), CursorShape::kHand);
  EXPECT_FALSE(LoadCursorByName(3, "NOSUCHCURSOR"));
  EXPECT_EQ(ShapeOfCursor(3), CursorShape::kHand);
  EXPECT_FALSE(LoadCursorByName(0, "CURHAND"));
}

TEST(HeadlessTyping, CharactersMapToTheirKeys) {
  ShiftState shift = 0;
  EXPECT_EQ(VirtualKeyOfCharacter('a', &shift), 'A');
  EXPECT_EQ(shift, 0);
  // '$' needs Shift on the '4' key, and the shift flag is written through the pointer.
  EXPECT_EQ(VirtualKeyOfCharacter('$', &shift), '4');
  EXPECT_EQ(shift, ssShift);
  EXPECT_EQ(VirtualKeyOfCharacter('.', &shift), VK_OEM_PERIOD);
  EXPECT_EQ(VirtualKeyOfCharacter('\xE4', &shift), 0);  // no key on a US keyboard
}

}  // namespace
}  // namespace stavik
