#include "platform/sine_cosine.h"

#include "platform/whole_numbers.h"

namespace jk {

namespace {

// Pi/2 in two parts: its first 33 bits, so that k times them is exact for every quadrant number
// k below 2^20, and the rest.
constexpr double HalfPiHigh = 0x1.921fb544p+0;
constexpr double HalfPiLow = 6.077100506506192e-11;
constexpr double TwoOverPi = 0.6366197723675814;

// Taylor series about 0, for |r| <= pi/4, where the first term left out is below 1e-17.
double sineNearZero(double r) {
  const double r2 = r * r;
  double sum = 1.0 / 1307674368000.0;   // 1/15!
  sum = 1.0 / 6227020800.0 - r2 * sum;  // 1/13!
  sum = 1.0 / 39916800.0 - r2 * sum;    // 1/11!
  sum = 1.0 / 362880.0 - r2 * sum;      // 1/9!
  sum = 1.0 / 5040.0 - r2 * sum;        // 1/7!
  sum = 1.0 / 120.0 - r2 * sum;         // 1/5!
  sum = 1.0 / 6.0 - r2 * sum;           // 1/3!
  return r - r * r2 * sum;
}

double cosineNearZero(double r) {
  const double r2 = r * r;
  double sum = 1.0 / 20922789888000.0;   // 1/16!
  sum = 1.0 / 87178291200.0 - r2 * sum;  // 1/14!
  sum = 1.0 / 479001600.0 - r2 * sum;    // 1/12!
  sum = 1.0 / 3628800.0 - r2 * sum;      // 1/10!
  sum = 1.0 / 40320.0 - r2 * sum;        // 1/8!
  sum = 1.0 / 720.0 - r2 * sum;          // 1/6!
  sum = 1.0 / 24.0 - r2 * sum;           // 1/4!
  sum = 0.5 - r2 * sum;                  // 1/2!
  return 1.0 - r2 * sum;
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
