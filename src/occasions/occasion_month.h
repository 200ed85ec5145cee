#pragma once
#include <string>
#include <string_view>

namespace jk {

// The month whose occasions are kept: the name of its file and the name the screens show.
struct OccasionMonth {
  std::string abbrev;  // "JAN" .. "DEC"
  std::string name;    // "JANUARY" .. "DECEMBER"
};

// 79 "=", above and below the list and under the sheet's headings.
inline constexpr std::string_view SeparatorLine =
    "===============================================================================";
static_assert(SeparatorLine.size() == 79);

}  // namespace jk
