#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace jk {

// An entry read as the editor writes it: a name, a "/" and the day of the month.
struct OccasionDay {
  std::string name;
  int day = 0;
};

// The name and day of an entry NAME/DAY whose DAY (blanks around it allowed) is a whole number
// from 1 to the month's length and whose name is not blank; nothing for any other entry.
std::optional<OccasionDay> occasionDay(std::string_view entry, int monthLength);

}  // namespace jk
