#pragma once

namespace jk {

struct SineCosine {
  double sine = 0;
  double cosine = 1;
};

// The sine and cosine of an angle in radians, within a few units in the last place for angles
// up to a few thousand radians: the arcs of the pictures need them to the pixel. Computed here
// rather than by the maths library, which the program does not link (see whole_numbers.h).
SineCosine sineCosine(double radians);

}  // namespace jk
