#include "util/whole_numbers.h"

namespace jk {

namespace {

// 2^52: from here on the gap between two doubles is 1 or more, so every double is whole.
constexpr double FirstWithNoFraction = 0x1p52;

bool alreadyWhole(double value) {
  const double magnitude = value < 0 ? -value : value;
  return !(magnitude < FirstWithNoFraction);  // NaN too
}

}  // namespace

double nearestWhole(double value) {
  if (alreadyWhole(value) || value == 0) return value;  // keeps -0
  // Adding 2^52 leaves no bits below the point, so the addition itself rounds, to even.
  const double magnitude = value < 0 ? -value : value;
  const double rounded = (magnitude + FirstWithNoFraction) - FirstWithNoFraction;
  return value < 0 ? -rounded : rounded;  // -0.4 gives -0, as nearbyint does
}

double wholeBelow(double value) {
  if (alreadyWhole(value) || value == 0) return value;  // keeps -0
  const double truncated = static_cast<double>(static_cast<long long>(value));
  return truncated > value ? truncated - 1 : truncated;
}

double wholeAbove(double value) {
  return -wholeBelow(-value);
}

}  // namespace jk
