#pragma once
// The host link's exception: one message text.

#include <stdexcept>

namespace stavik {

class EDuxlo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A message from another process whose payload does not hold what its code promises (a string
// longer than what is left, a truncated entity record). The receiver ignores such a message.
class EDuxloMalformed : public EDuxlo {
 public:
  using EDuxlo::EDuxlo;
};

}  // namespace stavik
