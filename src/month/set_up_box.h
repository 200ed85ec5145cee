#pragma once
#include <span>
#include <string_view>

#include "platform/platform.h"

namespace jk {

// One of the two set-up boxes: a frame, a heading on row 8 and the choices from row 10 down
// at column 4, with the pointer in column 3.
struct SetUpBox {
  std::string_view frame;
  std::string_view heading;
  std::span<const std::string_view> choices;
};

inline constexpr int SetUpBoxFirstRow = 10;

// Draws the box, runs its pointer until Enter and returns the chosen row.
int runSetUpBox(Platform& platform, const SetUpBox& box);

}  // namespace jk
