#pragma once

namespace jk {

// Rounding to whole numbers without the maths library. The program itself links no libm: its
// loading and relocating would cost every start of `jkcal` more than the yearly calendar's own
// work, and these few operations are all it needed from it. Each is exact for every double
// (infinities and NaN come back as they went in).

// The nearest whole number, halves to the even one: what nearbyint gives in the default
// rounding mode.
double nearestWhole(double value);
// The largest whole number not above `value` (floor).
double wholeBelow(double value);
// The smallest whole number not below `value` (ceil).
double wholeAbove(double value);

}  // namespace jk
