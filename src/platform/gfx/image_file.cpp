#include "platform/gfx/image_file.h"

#include "platform/gfx/bitmap.h"

namespace stavik {

bool LoadBitmapFile(const std::string&, Bitmap&) {
  return false;
}

bool SaveBitmapPng(const std::string&, const Bitmap&) {
  return false;
}

}  // namespace stavik
