#pragma once

// Degrees of freedom as the distributions take them: 32-bit signed integers.

namespace stavik {

// The nearest integer to an input value (ties to even), held within the 32-bit range: values
// beyond it become -2147483648 or 2147483647, and NaN becomes 0. Every distribution function
// accepts the whole range; below 1 they return their fixed out-of-domain values.
int ToDegreesOfFreedom(double value);

}  // namespace stavik
