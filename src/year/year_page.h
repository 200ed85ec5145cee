#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "year/year_months.h"

namespace jk {

// The year as 66 text lines, numbered from 1: the year on top, January to June in the left
// column and July to December in the right, each month in a band of ten lines. Each line is
// built by appending texts to it, in place: the page is made once per use and read as it
// stands, so it holds its characters itself instead of 66 strings of their own.
//
// The lines are UTF-8, so that the names keep every accent; the printer and the text screen
// take them in the PC character set.
class YearPage {
 public:
  static constexpr int Lines = 66;
  // The widest line in characters: a band line that carries both months.
  static constexpr int Width = 72;
  // The most bytes a line holds: two names or two weekday lines side by side, with letters of
  // two bytes among them.
  static constexpr int Capacity = Width + 24;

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
  // Writes over the characters from column `column` (1-based) of line n, which must reach that
  // far and hold one byte a character up to there (a week line: digits and blanks).
  void put(int n, int column, std::string_view text) {
    if (column < 1 || static_cast<int>(text.size()) > lengths_[index(n)] - (column - 1)) {
      beyondLine();
    }
    std::copy(text.begin(), text.end(), chars_[index(n)].begin() + (column - 1));
  }
  // Line n becomes `count` blanks.
  void setBlanks(int n, int count) {
    std::fill_n(chars_[index(n)].begin(), lengths_[index(n)], ' ');
    lengths_[index(n)] = 0;
    room(n, count);
  }

 private:
  static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
  // Room for `count` more bytes at the end of line n. A composition that would overflow a
  // line is a fault of the program, not of the year.
  char* room(int n, int count) {
    int& length = lengths_[index(n)];
    if (count < 0 || count > Capacity - length) beyondLine();
    char* end = chars_[index(n)].data() + length;
    length += count;
    return end;
  }
  [[noreturn]] static void beyondLine();

  // Every character past a line's end is a blank, so that appending blanks only lengthens it.
  std::array<std::array<char, Capacity>, Lines> chars_;
  std::array<int, Lines> lengths_{};
};

// Composes the page. The order of the appends fixes the blanks at the ends of the lines, which
// are printed as they stand.
YearPage composeYearPage(const YearCalendar& calendar);

// The page as UTF-8 text, each line ended with a line feed.
std::string yearPageText(const YearPage& page);

// Appends month m's block (title, weekday names, rule, weeks) to the band starting at line b;
// returns the month's last week line. With week numbers each week line has its number in the
// blanks before the block.
int appendMonthBlock(YearPage& page, const YearCalendar& calendar, int m, int b);

}  // namespace jk
