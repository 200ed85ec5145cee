#pragma once

namespace jk {

struct SineCosine {
  double sine = 0;
  double cosine = 1;
};

// The sine and cosine of an angle in radians, within a few units in the last place for angles
// up to SineCosineRange either way: the arcs of the pictures need them to the pixel. Computed
// here rather than by the maths library, which the program does not link (see whole_numbers.h).
// Beyond that range the answer is still a point of the circle, but not the angle's.
SineCosine sineCosine(double radians);

// The angles, in radians either way, that sineCosine is meant for: many more turns than any
// picture makes.
inline constexpr double SineCosineRange = 4096;

}  // namespace jk
