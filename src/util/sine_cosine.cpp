#include "util/sine_cosine.h"

#include <array>
#include <cstddef>

#include "util/whole_numbers.h"

namespace jk {

namespace {

// Pi/2 in two parts: its first 33 bits, so that k times them is exact for every quadrant number
// k below 2^20, and the rest.
constexpr double HalfPiHigh = 0x1.921fb544p+0;
constexpr double HalfPiLow = 6.077100506506192e-11;
constexpr double TwoOverPi = 0.6366197723675814;

// Taylor series about 0, for |r| <= pi/4, where the first term left out is below 1e-17: the
// coefficients of r^3, r^5, ... for the sine and of r^2, r^4, ... for the cosine.
constexpr std::array<double, 7> SineTerms = {
    1.0 / 6.0,        1.0 / 120.0,        1.0 / 5040.0,         1.0 / 362880.0,
    1.0 / 39916800.0, 1.0 / 6227020800.0, 1.0 / 1307674368000.0};
constexpr std::array<double, 8> CosineTerms = {
    1.0 / 2.0,       1.0 / 24.0,        1.0 / 720.0,         1.0 / 40320.0,
    1.0 / 3628800.0, 1.0 / 479001600.0, 1.0 / 87178291200.0, 1.0 / 20922789888000.0};

// c[0] - x (c[1] - x (c[2] - ...)), by Horner's rule from the smallest term.
template <std::size_t N>
double alternatingSum(double x, const std::array<double, N>& c) {
  double sum = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = c[i] - x * sum;
  return sum;
}

double sineNearZero(double r) {
  const double r2 = r * r;
  return r - r * r2 * alternatingSum(r2, SineTerms);
}

double cosineNearZero(double r) {
  return 1.0 - r * r * alternatingSum(r * r, CosineTerms);
}

}  // namespace

SineCosine sineCosine(double radians) {
  // radians = k * pi/2 + r with |r| <= pi/4; the quadrant k turns r's sine and cosine.
  const double k = nearestWhole(radians * TwoOverPi);
  const double r = (radians - k * HalfPiHigh) - k * HalfPiLow;
  const double s = sineNearZero(r);
  const double c = cosineNearZero(r);
  const double quadrant = k - 4 * wholeBelow(k / 4);  // 0, 1, 2 or 3
  if (quadrant == 0) return {s, c};
  if (quadrant == 1) return {c, -s};
  if (quadrant == 2) return {-s, -c};
  return {-c, s};
}

}  // namespace jk
