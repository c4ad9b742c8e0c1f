#pragma once
// Small maths helpers of the number writers and the scale engine.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace stavik {

// Raised by the maths helpers for an argument outside their domain; carries one message text.
class EMathError : public std::runtime_error {
 public:
  explicit EMathError(const std::string& message) : std::runtime_error(message) {}
};

// Decimal logarithm. Raises EMathError "logarithm: invalid argument" unless value > 0
// (NaN included).
double Log10(double value);

// The largest integer not greater than `value`. Values beyond the 64-bit range saturate at its
// ends; NaN gives 0.
std::int64_t FloorInt(double value);

}  // namespace stavik
