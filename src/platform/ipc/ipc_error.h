#pragma once
// A failure of an operating-system service of the host link; the message names what failed.

#include <stdexcept>

namespace stavik {

class IpcError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace stavik
