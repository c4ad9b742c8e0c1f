#pragma once

namespace stavik {

// a * b / c with a 64-bit intermediate, rounded to the nearest integer, halves away from zero.
// Division by zero and results outside the int range yield -1, as the classic desktop's
// multiply-divide does; callers that draw with the result then draw a tiny shape, never crash.
int MulDiv(int a, int b, int c);

}  // namespace stavik
