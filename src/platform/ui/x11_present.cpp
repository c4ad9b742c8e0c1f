#include "platform/ui/x11_present.h"

// Kept apart from the back end: SDL_syswm.h brings Xlib's macros (CursorShape, None, ...).
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace stavik {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The Xlib functions used here, from the library SDL has already loaded.
struct Xlib {
  decltype(&XGetWindowAttributes) get_window_attributes = nullptr;
  decltype(&XCreateImage) create_image = nullptr;
  decltype(&XCreateGC) create_gc = nullptr;
  decltype(&XFreeGC) free_gc = nullptr;
  decltype(&XPutImage) put_image = nullptr;
  decltype(&XGetImage) get_image = nullptr;
  decltype(&XFlush) flush = nullptr;
};

const Xlib* LoadXlib() {
  static const Xlib* const xlib = []() -> const Xlib* {
    void* handle = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);  // never closed, as SDL's
    if (!handle) return nullptr;
    static Xlib loaded;
    loaded.get_window_attributes = reinterpret_cast<decltype(loaded.get_window_attributes)>(
        dlsym(handle, "XGetWindowAttributes"));
    loaded.create_image =
        reinterpret_cast<decltype(loaded.create_image)>(dlsym(handle, "XCreateImage"));
    loaded.create_gc = reinterpret_cast<decltype(loaded.create_gc)>(dlsym(handle, "XCreateGC"));
    loaded.free_gc = reinterpret_cast<decltype(loaded.free_gc)>(dlsym(handle, "XFreeGC"));
    loaded.put_image = reinterpret_cast<decltype(loaded.put_image)>(dlsym(handle, "XPutImage"));
    loaded.get_image = reinterpret_cast<decltype(loaded.get_image)>(dlsym(handle, "XGetImage"));
    loaded.flush = reinterpret_cast<decltype(loaded.flush)>(dlsym(handle, "XFlush"));
    const bool complete = loaded.get_window_attributes && loaded.create_image && loaded.create_gc &&
                          loaded.free_gc && loaded.put_image && loaded.get_image && loaded.flush;
    return complete ? &loaded : nullptr;
  }();
  return xlib;
}

// 0x00BBGGRR and the server's 0x00RRGGBB differ in the order of red and blue only.
constexpr std::uint32_t SwapRedBlue(std::uint32_t pixel) {
  return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// Pixels per strip: 64 KB at a time is a few requests of the server's size, and stays small.
constexpr int kStripPixels = 16384;

class XlibPresenter final : public X11Presenter {
 public:
  XlibPresenter(const Xlib& xlib, Display* display, Window window, Visual* visual, int depth)
      : xlib_(xlib), display_(display), window_(window), visual_(visual), depth_(depth) {
    gc_ = xlib_.create_gc(display_, window_, 0, nullptr);
  }
  ~XlibPresenter() override {
    if (gc_) xlib_.free_gc(display_, gc_);
  }

  // Whether the server takes 32-bit pixels of this depth in this machine's byte order, which is
  // what Put writes.
  bool Usable() {
    if (!gc_) return false;
    XImage* probe = CreateImage(nullptr, 1, 1);
    if (!probe) return false;
    const bool usable =
        probe->bits_per_pixel == 32 &&
        probe->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    Destroy(probe);
    return usable;
  }

  void Put(const Color* pixels, int stride, int x, int y, int width, int height) override {
    if (width <= 0 || height <= 0) return;
    const int rows_per_strip = std::max(1, kStripPixels / width);
    // Made for the call: the windows take turns with the same few pages of the heap.
    std::vector<std::uint32_t> strip(std::size_t(width) *
                                     std::size_t(std::min(rows_per_strip, height)));
    for (int top = 0; top < height; top += rows_per_strip) {
      const int rows = std::min(rows_per_strip, height - top);
      for (int row = 0; row < rows; ++row) {
        const Color* from = pixels + std::ptrdiff_t(top + row) * stride;
        std::uint32_t* to = strip.data() + std::ptrdiff_t(row) * width;
        for (int column = 0; column < width; ++column) to[column] = SwapRedBlue(from[column]);
      }
      XImage* image = CreateImage(reinterpret_cast<char*>(strip.data()), width, rows);
      if (!image) return;
      xlib_.put_image(display_, window_, gc_, image, 0, 0, x, y + top, unsigned(width),
                      unsigned(rows));
      Destroy(image);
    }
    xlib_.flush(display_);
  }

  bool Read(int width, int height, std::vector<Color>& pixels) override {
    if (width <= 0 || height <= 0) return false;
    XImage* image = xlib_.get_image(display_, window_, 0, 0, unsigned(width), unsigned(height),
                                    AllPlanes, ZPixmap);
    if (!image) return false;
    const bool readable = image->bits_per_pixel == 32 && image->width >= width &&
                          image->height >= height && image->red_mask == 0xFF0000 &&
                          image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    if (readable) {
      pixels.resize(std::size_t(width) * std::size_t(height));
      for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(
            image->data + std::ptrdiff_t(y) * image->bytes_per_line);
        for (int x = 0; x < width; ++x)
          pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
              SwapRedBlue(from[x] & 0xFFFFFFu);
      }
    }
    image->f.destroy_image(image);  // XDestroyImage, a macro of Xutil.h
    return readable;
  }

 private:
  XImage* CreateImage(char* data, int width, int height) {
    return xlib_.create_image(display_, visual_, unsigned(depth_), ZPixmap, 0, data,
                              unsigned(width), unsigned(height), 32, width * 4);
  }
  // The pixels belong to the presenter, not to the image.
  static void Destroy(XImage* image) {
    image->data = nullptr;
    image->f.destroy_image(image);  // XDestroyImage, a macro of Xutil.h
  }

  const Xlib& xlib_;
  Display* display_;
  Window window_;
  Visual* visual_;
  int depth_;
  GC gc_ = nullptr;
};

}  // namespace

std::unique_ptr<X11Presenter> X11Presenter::ForWindow(const SdlLibrary& sdl, SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (sdl.SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  const Xlib* xlib = LoadXlib();
  if (!xlib) return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (xlib->get_window_attributes(display, info.info.x11.window, &attributes) == 0) return nullptr;
  // A 32-bit visual carries alpha: the top byte, zero in the back buffer, would make the window
  // see-through under a compositor.
  const Visual* visual = attributes.visual;
  if (attributes.depth != 24 || !visual || visual->red_mask != 0xFF0000 ||
      visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
    return nullptr;
  auto presenter = std::make_unique<XlibPresenter>(*xlib, display, info.info.x11.window,
                                                   attributes.visual, attributes.depth);
  if (!presenter->Usable()) return nullptr;
  return presenter;
}

#else

std::unique_ptr<X11Presenter> X11Presenter::ForWindow(const SdlLibrary&, SDL_Window*) {
  return nullptr;
}

#endif

}  // namespace stavik
