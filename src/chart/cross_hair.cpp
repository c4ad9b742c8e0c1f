#include "chart/cross_hair.h"

#include <algorithm>

namespace stavik {

TCrossHair::TCrossHair(int number) : layer_(std::clamp(number, 1, 16)) {}

void TCrossHair::SetPosX(double value) {
  pos_x_ = value;
  Changed();
}
void TCrossHair::SetPosY(double value) {
  pos_y_ = value;
  Changed();
}
void TCrossHair::SetLayer(int value) {
  layer_ = std::clamp(value, 1, 16);
  Changed();
}
void TCrossHair::SetColor(Color value) {
  color_ = value;
  Changed();
}
void TCrossHair::SetMode(TCrossHMode value) {
  mode_ = value;
  Changed();
}
void TCrossHair::SetLineType(PenStyle value) {
  line_type_ = value;
  Changed();
}
void TCrossHair::SetLineWid(int value) {
  // A pen width of zero or less draws nothing useful, and a huge one would only make d (half
  // the width) push every line out of the plot.
  line_wid_ = std::clamp(value, 1, kMaxLineWidth);
  Changed();
}

}  // namespace stavik
