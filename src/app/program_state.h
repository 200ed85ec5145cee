#pragma once
#include <string>

#include "month/month_set_up.h"

namespace jk {

// The values that live for the whole run, kept between the menu's options.
struct ProgramState {
  std::string currentMonthAbbrev;  // "JAN" .. "DEC": also the name of the month's occasion file
  std::string currentMonthName;    // "JANUARY" .. "DECEMBER"; empty: no month is set up
  MonthSetUp month;                // the month page's set-up, for SELECT GRAPHICS to draw again
};

}  // namespace jk
