#include "platform/ui/sdl_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace stavik {
namespace {

constexpr const char* kSdlFile = "libSDL2-2.0.so.0";

std::string LoaderError() {
  const char* reason = dlerror();
  return reason ? reason : "unknown reason";
}

SdlLibrary Open() {
  // Never closed: SDL keeps threads and display connections that outlive any one back end.
  void* handle = dlopen(kSdlFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle)
    throw std::runtime_error(std::string("cannot load ") + kSdlFile + ": " + LoaderError());
  SdlLibrary sdl;
#define STAVIK_SDL_RESOLVE(name)                                              \
  sdl.name = reinterpret_cast<decltype(sdl.name)>(dlsym(handle, #name));      \
  if (!sdl.name)                                                              \
    throw std::runtime_error(std::string(kSdlFile) + " has no " #name         \
                                                     " (SDL 2.0.18 or later " \
                                                     "is needed)");
  STAVIK_SDL_FUNCTIONS(STAVIK_SDL_RESOLVE)
  STAVIK_SDL_RESOLVE(SDL_GetWindowWMInfo)
#undef STAVIK_SDL_RESOLVE
  return sdl;
}

}  // namespace

const SdlLibrary& LoadSdl() {
  // A failed load throws out of the initialiser and is tried again on the next call.
  static const SdlLibrary sdl = Open();
  return sdl;
}

}  // namespace stavik
