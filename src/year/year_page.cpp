#include "year/year_page.h"

#include <algorithm>
#include <stdexcept>

#include "util/iso_week.h"
#include "util/number_text.h"

namespace jk {

void YearPage::beyondLine() {
  throw std::logic_error("year page: text beyond its line");
}

namespace {

constexpr int BlockWidth = 28;
constexpr int FirstBandLine = 3;
constexpr int LastBandLine = 62;
// Where a week's number stands, right-aligned, in the blanks before each column's blocks.
constexpr int LeftWeekNumberColumn = 3;
constexpr int RightWeekNumberColumn = 41;

// The characters of a UTF-8 text.
int shownWidth(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The name centred in the block; an odd leftover blank goes behind it.
void appendMonthTitle(YearPage& page, int n, std::string_view name) {
  const int length = shownWidth(name);
  const int before = (BlockWidth - length) / 2;
  page.appendBlanks(n, before);
  page.append(n, name);
  page.appendBlanks(n, BlockWidth - length - before);
}

// "SUN MON TUE WED THU FRI SAT " for a week that begins on Sunday: each name right-aligned over
// the last digit of its days, with a blank behind.
void appendWeekdayLine(YearPage& page, int n, const YearCalendar& calendar) {
  for (std::string_view name : calendar.style.language->weekdaysFrom(calendar.style.weekStart)) {
    page.appendBlanks(n, 3 - shownWidth(name));
    page.append(n, name);
    page.appendBlanks(n, 1);
  }
}

// The week number of week line `row` (0 = the first) of month m, right-aligned in two places.
std::string weekNumberText(const YearCalendar& calendar, int m, int row) {
  const int firstColumn = weekColumn(calendar.monthStartWeekday(m), calendar.style.weekStart);
  const int week = rowWeek(calendar.year, m, firstColumn, calendar.style.weekStart, row);
  return std::string(week < 10 ? " " : "") + std::to_string(week);
}

}  // namespace

int appendMonthBlock(YearPage& page, const YearCalendar& calendar, int m, int b) {
  const MonthRow& month = calendar.month(m);
  appendMonthTitle(page, b, calendar.style.language->monthName(m));
  appendWeekdayLine(page, b + 1, calendar);
  page.append(b + 2, "--------------------------- ");  // 27 dashes and a blank
  int c = b + 3;
  int w = weekColumn(calendar.monthStartWeekday(m), calendar.style.weekStart) - 1;
  page.appendBlanks(c, 4 * w);
  // The days that share a week line go on in one piece; a new line begins after a full week.
  for (int day = 1; day <= month.monthLength;) {
    if (w == 7) {
      w = 0;
      ++c;
    }
    const int last = std::min(month.monthLength, day + 6 - w);
    page.append(c, calendar.dayNumberText.days(day, last));
    w += last - day + 1;
    day = last + 1;
  }
  // Only the left column needs its last week as wide as the block: the right column follows.
  if (m <= 6) page.appendBlanks(c, BlockWidth - 4 * w);
  if (calendar.style.weekNumbers) {
    const int column = m <= 6 ? LeftWeekNumberColumn : RightWeekNumberColumn;
    for (int line = b + 3; line <= c; ++line) {
      page.put(line, column, weekNumberText(calendar, m, line - (b + 3)));
    }
  }
  return c;
}

YearPage composeYearPage(const YearCalendar& calendar) {
  YearPage page;
  page.setBlanks(1, 36);  // centred on the 80 columns
  page.append(1, numberText(calendar.year));
  for (int n = 2; n <= YearPage::Lines; ++n) page.setBlanks(n, 6);
  int current = FirstBandLine;
  for (int k = 1; k <= 6; ++k) {
    const int lastWeek = appendMonthBlock(page, calendar, k, current);
    for (int n = lastWeek + 1; n <= 10 * k + 2; ++n) page.setBlanks(n, 34);
    current = 10 * k + 3;
  }
  for (int n = 1; n <= LastBandLine; ++n) page.appendBlanks(n, 10);
  for (int k = 7; k <= 12; ++k) appendMonthBlock(page, calendar, k, 10 * k - 67);
  return page;
}

std::string yearPageText(const YearPage& page) {
  std::string text;
  for (int n = 1; n <= YearPage::Lines; ++n) (text += page.line(n)) += '\n';
  return text;
}

}  // namespace jk
