#pragma once
// The chart's exception: programming errors such as a bad text label index or an impossible
// layer join. It carries one fixed message text.

#include <stdexcept>
#include <string>

namespace stavik {

class EQSKRChartError : public std::runtime_error {
 public:
  explicit EQSKRChartError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace stavik
