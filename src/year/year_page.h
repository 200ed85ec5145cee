#pragma once
#include <array>
#include <string>

#include "year/year_months.h"

namespace jk {

// The year as 66 text lines, numbered from 1: the year on top, January to June in the left
// column and July to December in the right, each month in a band of ten lines.
class YearPage {
 public:
  static constexpr int Lines = 66;

  std::string& line(int n) { return lines_[static_cast<std::size_t>(n - 1)]; }
  const std::string& line(int n) const { return lines_[static_cast<std::size_t>(n - 1)]; }

 private:
  std::array<std::string, Lines> lines_;
};

// Composes the page. The order of the appends fixes the blanks at the ends of the lines, which
// are printed as they stand.
YearPage composeYearPage(const YearCalendar& calendar);

// Appends month m's block (title, weekday names, rule, weeks) to the band starting at line b;
// returns the month's last week line.
int appendMonthBlock(YearPage& page, const YearCalendar& calendar, int m, int b);

}  // namespace jk
