#pragma once
#include <cstdint>
#include <string>

namespace jk {

// The values that live for the whole run. Whole numbers are 16-bit as the program keeps them.
struct ProgramState {
  std::string currentMonthAbbrev;  // "JAN" .. "DEC": also the name of the month's occasion file
  std::string currentMonthName;    // "JANUARY" .. "DECEMBER"; empty: no month is set up
  std::int16_t currentMonthNumber = 0;
  std::int16_t daysInMonth = 0;
  std::int16_t calendarYear = 0;
  std::int16_t firstWeekday = 0;  // 1 = Sunday .. 7 = Saturday
  std::string versionText;        // "2.O"
  std::string separatorLine;      // 79 "="
};

}  // namespace jk
