#pragma once
// SDL2 opened when the first window is, not when the program starts. Linking it in costs every
// run of the program (a script, a calculation, `--help`) the loading of some sixty libraries
// that only a window on screen needs; the screen back end reaches SDL through this table.

#include <SDL.h>

// Every SDL function the screen back end calls.
#define STAVIK_SDL_FUNCTIONS(X)         \
  X(SDL_ClearQueuedAudio)               \
  X(SDL_CloseAudioDevice)               \
  X(SDL_ConvertPixels)                  \
  X(SDL_CreateRGBSurfaceWithFormatFrom) \
  X(SDL_CreateSystemCursor)             \
  X(SDL_CreateWindow)                   \
  X(SDL_DestroyWindow)                  \
  X(SDL_FreeCursor)                     \
  X(SDL_FreeSurface)                    \
  X(SDL_GetClipboardText)               \
  X(SDL_GetCurrentVideoDriver)          \
  X(SDL_GetDisplayDPI)                  \
  X(SDL_GetDisplayUsableBounds)         \
  X(SDL_GetError)                       \
  X(SDL_GetKeyboardFocus)               \
  X(SDL_GetModState)                    \
  X(SDL_GetMouseState)                  \
  X(SDL_GetTicks64)                     \
  X(SDL_GetWindowID)                    \
  X(SDL_GetWindowSurface)               \
  X(SDL_HasClipboardText)               \
  X(SDL_HasEvents)                      \
  X(SDL_HideWindow)                     \
  X(SDL_Init)                           \
  X(SDL_InitSubSystem)                  \
  X(SDL_LockSurface)                    \
  X(SDL_OpenAudioDevice)                \
  X(SDL_PauseAudioDevice)               \
  X(SDL_PollEvent)                      \
  X(SDL_PumpEvents)                     \
  X(SDL_QueueAudio)                     \
  X(SDL_Quit)                           \
  X(SDL_RaiseWindow)                    \
  X(SDL_SetClipboardText)               \
  X(SDL_SetCursor)                      \
  X(SDL_SetHint)                        \
  X(SDL_SetWindowIcon)                  \
  X(SDL_SetWindowInputFocus)            \
  X(SDL_SetWindowModalFor)              \
  X(SDL_SetWindowSize)                  \
  X(SDL_SetWindowTitle)                 \
  X(SDL_ShowCursor)                     \
  X(SDL_ShowSimpleMessageBox)           \
  X(SDL_ShowWindow)                     \
  X(SDL_StartTextInput)                 \
  X(SDL_UnlockSurface)                  \
  X(SDL_UpdateWindowSurfaceRects)       \
  X(SDL_WaitEvent)                      \
  X(SDL_WaitEventTimeout)               \
  X(SDL_free)

struct SDL_SysWMinfo;  // SDL_syswm.h

namespace stavik {

struct SdlLibrary {
#define STAVIK_SDL_POINTER(name) decltype(&::name) name = nullptr;
  STAVIK_SDL_FUNCTIONS(STAVIK_SDL_POINTER)
#undef STAVIK_SDL_POINTER
  // Declared in SDL_syswm.h, which brings Xlib's macros along; only x11_display.cpp uses it.
  SDL_bool (*SDL_GetWindowWMInfo)(SDL_Window* window, ::SDL_SysWMinfo* info) = nullptr;
};

// The shared library's functions, loaded on the first call and kept for the rest of the
// process. Throws std::runtime_error naming the library and the loader's reason when it is
// missing or lacks a function.
const SdlLibrary& LoadSdl();

}  // namespace stavik
