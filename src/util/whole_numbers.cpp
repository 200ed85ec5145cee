#include "util/whole_numbers.h"

namespace jk {

namespace {

// From 2^52 on every double is whole already.
constexpr double Whole = 4503599627370496.0;

bool alreadyWhole(double value) {
  const double magnitude = value < 0 ? -value : value;
  return !(magnitude < Whole);  // NaN too
}

}  // namespace

double nearestWhole(double value) {
  if (alreadyWhole(value) || value == 0) return value;  // keeps -0
  // Adding 2^52 leaves no bits below the point, so the addition itself rounds, to even.
  const double magnitude = value < 0 ? -value : value;
  const double rounded = (magnitude + Whole) - Whole;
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
