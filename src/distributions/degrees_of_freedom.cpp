#include "distributions/degrees_of_freedom.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace stavik {

int ToDegreesOfFreedom(double value) {
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(value)) return 0;
  // Clamping before the conversion keeps it defined; the bounds are whole numbers, so rounding
  // after clamping gives the same result as rounding first.
  const double clamped = std::fmin(std::fmax(value, kMin), kMax);
  return static_cast<int>(std::nearbyint(clamped));
}

}  // namespace stavik
