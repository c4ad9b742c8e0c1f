/*
 * Setters of the plot background, each storing its value and then raising OnChange through
 * Changed. With IncludePath off, a name keeps only the part after its last slash or backslash,
 * both when it is set and when IncludePath is switched off.
 */
#include "chart/bakgnd_img.h"

#include <utility>

namespace stavik {

// "C:\img\a.png" gives "a.png"; a path with no separator comes back whole, and one ending in a
// separator gives an empty name.
static std::string FileNamePart(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void TBakGndImg::SetName(std::string value) {
  name_ = include_path_ ? std::move(value) : FileNamePart(value);
  Changed();
}
void TBakGndImg::SetIncludePath(bool value) {
  include_path_ = value;
  // Switching IncludePath back on does not bring back a directory that was already stripped.
  if (!value) name_ = FileNamePart(name_);
  Changed();
}
void TBakGndImg::SetFillMode(TBkgFill value) {
  fill_mode_ = value;
  Changed();
}
void TBakGndImg::SetAreaMode(TBGAreaMode value) {
  area_mode_ = value;
  Changed();
}
void TBakGndImg::SetAreaColor(Color value) {
  area_color_ = value;
  Changed();
}
void TBakGndImg::SetAreaLeft(double value) {
  area_left_ = value;
  Changed();
}
void TBakGndImg::SetAreaRight(double value) {
  area_right_ = value;
  Changed();
}
void TBakGndImg::SetAreaTop(double value) {
  area_top_ = value;
  Changed();
}
void TBakGndImg::SetAreaBottom(double value) {
  area_bottom_ = value;
  Changed();
}

}  // namespace stavik
