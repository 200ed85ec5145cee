/*
 * Builds a year's page as text for the tests to compare with the program's output. Blank lines of
 * fixed lengths are laid first; placeMonth then writes the twelve months over them through put,
 * January to June from column 7 and July to December from column 45. The blanks have to come
 * first, because put keeps what a line already holds outside the text it writes.
 */
#include "year/expected_year_page.h"

#include <array>
#include <chrono>
#include <string_view>

namespace jk::test {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> Names = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr std::array<int, 12> BlanksBeforeName = {10, 10, 11, 11, 12, 12, 12, 11, 9, 10, 10, 10};

// Writes text from column `column` (1-based) on, lengthening the line with blanks as needed.
void put(std::string& line, int column, std::string_view text) {
  const std::size_t start = static_cast<std::size_t>(column - 1);
  if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
  line.replace(start, text.size(), text);
}

void placeMonth(std::vector<std::string>& lines, int year, int m) {
  const bool left = m <= 6;
  const int first = 10 * (left ? m : m - 6) - 7;
  const int column = left ? 7 : 45;
  auto line = [&](int n) -> std::string& { return lines[static_cast<std::size_t>(n - 1)]; };
  put(line(first), column + BlanksBeforeName[static_cast<std::size_t>(m - 1)],
      Names[static_cast<std::size_t>(m - 1)]);
  // A right-hand name line runs to column 72, where the seven four-wide day columns that start at
  // 45 end.
  if (!left) line(first).resize(72, ' ');
  put(line(first + 1), column, "SUN MON TUE WED THU FRI SAT ");
  put(line(first + 2), column, std::string(27, '-') + " ");
  const auto ym = std::chrono::year(year) / month(static_cast<unsigned>(m));
  const unsigned lead = weekday(sys_days(ym / 1)).c_encoding();
  const unsigned days = static_cast<unsigned>((ym / last).day());
  for (unsigned d = 1; d <= days; ++d) {
    const unsigned wd = weekday(sys_days(ym / std::chrono::day(d))).c_encoding();
    // August 1987 starts on a Saturday, so lead is 6: the 1st gives 6 / 7 = 0, the 2nd 7 / 7 = 1
    // and the 31st 36 / 7 = 5, the sixth week line.
    const int week = static_cast<int>((lead + d - 1) / 7);
    std::string text = std::to_string(d) + " ";
    text.insert(0, 4 - text.size(), ' ');
    put(line(first + 3 + week), column + 4 * static_cast<int>(wd), text);
  }
}

}  // namespace

std::vector<std::string> expectedYearPage(int year) {
  std::vector<std::string> lines(66);
  lines[0] = std::string(36, ' ') + " " + std::to_string(year) + std::string(10, ' ');
  lines[1] = std::string(16, ' ');
  for (int n = 3; n <= 62; ++n) lines[static_cast<std::size_t>(n - 1)] = std::string(44, ' ');
  for (int n = 63; n <= 66; ++n) lines[static_cast<std::size_t>(n - 1)] = std::string(6, ' ');
  for (int m = 1; m <= 12; ++m) placeMonth(lines, year, m);
  return lines;
}

std::string printedLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace jk::test
