#pragma once
#include <string>

namespace jk::test {

inline std::string repeat(const std::string& key, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += key;
  return out;
}

// Keys from the main menu to a drawn month page of `year`: the month `month` (1..12), for
// February the length box answered with `februaryKeys`, the first weekday 1..7, and the
// picture list left at slot `slot`.
inline std::string toMonthPage(int month, int firstWeekday, int slot = 5,
                               const std::string& year = "1987",
                               const std::string& februaryKeys = "{Enter}") {
  std::string keys = "{Enter}" + year + "{Enter}" + repeat("{Down}", month - 1) + "{Enter}";
  if (month == 2) keys += februaryKeys;
  keys += repeat("{Down}", firstWeekday - 1) + "{Enter}";
  return keys + repeat("{Down}", slot - 5) + "{Enter}";
}

}  // namespace jk::test
