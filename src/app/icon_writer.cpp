// Build tool: writes the program's icon as PNG files for the desktop's hicolor theme,
//   stavik_icon_writer FOLDER NAME SIZE...
// gives FOLDER/SIZExSIZE/apps/NAME.png for every size.

#include <filesystem>
#include <iostream>
#include <string>

#include "app/app_icon.h"
#include "platform/gfx/image_file.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: stavik_icon_writer FOLDER NAME SIZE...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string name = argv[2];
  for (int i = 3; i < argc; ++i) {
    const int size = std::stoi(argv[i]);
    const std::string sized = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = folder / sized / "apps";
    std::filesystem::create_directories(apps);
    const std::string file = (apps / (name + ".png")).string();
    if (!stavik::SaveRgbaPng(file, size, size, stavik::StavikIconRgba(size))) {
      std::cerr << "stavik_icon_writer: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
