#pragma once
// The exception class of the numeric input field: one message text.

#include <stdexcept>
#include <string>

namespace stavik {

class EQSKNumIO2Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace stavik
