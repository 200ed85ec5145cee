/*
 * Asks for February's length in a box of three choices. The row chosen gives 28 or 29, while the
 * third row, UNKNOWN, beeps and gives no value.
 */
#include <array>

#include "month/set_up_box.h"
#include "month/set_up_prompts.h"

namespace jk {

namespace {

constexpr std::array<std::string_view, 3> LengthChoices = {"28 DAYS", "29 DAYS", "UNKNOWN"};

constexpr SetUpBox FebruaryBox = {
    "BM3,67 M102,67 M102,100 R1 M103,67 M103,100 M4,100 M4,67 L1 M3,100;",
    "* FEBRUARY *",
    LengthChoices,
};

}  // namespace

std::optional<std::int16_t> promptFebruaryLength(Platform& platform) {
  const int row = runSetUpBox(platform, FebruaryBox);
  if (row == SetUpBoxFirstRow + 2) {
    platform.beep();
    return std::nullopt;
  }
  return row == SetUpBoxFirstRow ? 28 : 29;
}

}  // namespace jk
