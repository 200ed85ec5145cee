#pragma once
#include <algorithm>
#include <array>
#include <string_view>

#include "year/year_months.h"

namespace jk {

// The year as 66 text lines, numbered from 1: the year on top, January to June in the left
// column and July to December in the right, each month in a band of ten lines. Each line is
// built by appending texts to it, in place: the page is made once per use and read as it
// stands, so it holds its characters itself instead of 66 strings of their own.
class YearPage {
 public:
  static constexpr int Lines = 66;
  // The widest line: a band line that carries both months.
  static constexpr int Width = 72;

  YearPage() {
    for (auto& line : chars_) line.fill(' ');
  }

  std::string_view line(int n) const {
    return {chars_[index(n)].data(), static_cast<std::size_t>(lengths_[index(n)])};
  }

  // Defined here, as they are called some 300 times for a page.
  void append(int n, std::string_view text) {
    std::copy(text.begin(), text.end(), room(n, static_cast<int>(text.size())));
  }
  void appendBlanks(int n, int count) { room(n, count); }
  // Line n becomes `count` blanks.
  void setBlanks(int n, int count) {
    std::fill_n(chars_[index(n)].begin(), lengths_[index(n)], ' ');
    lengths_[index(n)] = 0;
    room(n, count);
  }

 private:
  static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
  // Room for `count` more characters at the end of line n. A composition that would overflow a
  // line is a fault of the program, not of the year.
  char* room(int n, int count) {
    int& length = lengths_[index(n)];
    if (count < 0 || count > Width - length) lineTooLong();
    char* end = chars_[index(n)].data() + length;
    length += count;
    return end;
  }
  [[noreturn]] static void lineTooLong();

  // Every character past a line's end is a blank, so that appending blanks only lengthens it.
  std::array<std::array<char, Width>, Lines> chars_;
  std::array<int, Lines> lengths_{};
};

// Composes the page. The order of the appends fixes the blanks at the ends of the lines, which
// are printed as they stand.
YearPage composeYearPage(const YearCalendar& calendar);

// Appends month m's block (title, weekday names, rule, weeks) to the band starting at line b;
// returns the month's last week line.
int appendMonthBlock(YearPage& page, const YearCalendar& calendar, int m, int b);

}  // namespace jk
