#include "year/year_page.h"

#include <algorithm>
#include <stdexcept>

#include "util/number_text.h"

namespace jk {

void YearPage::lineTooLong() {
  throw std::logic_error("year page: line too long");
}

namespace {

constexpr int BlockWidth = 28;
constexpr int FirstBandLine = 3;
constexpr int LastBandLine = 62;

// The name centred in the block; an odd leftover blank goes behind it.
void appendMonthTitle(YearPage& page, int n, std::string_view name) {
  const int length = static_cast<int>(name.size());
  const int before = (BlockWidth - length) / 2;
  page.appendBlanks(n, before);
  page.append(n, name);
  page.appendBlanks(n, BlockWidth - length - before);
}

// "SUN MON TUE WED THU FRI SAT " for a week that begins on Sunday.
constexpr std::array<char, BlockWidth> weekdayLine(WeekStart start) {
  std::array<char, BlockWidth> line{};
  std::size_t at = 0;
  for (std::string_view name : weekdayNames(start)) {
    for (char c : name) line[at++] = c;
    line[at++] = ' ';
  }
  return line;
}

constexpr std::array<char, BlockWidth> SundayWeekdayLine = weekdayLine(WeekStart::Sunday);
constexpr std::array<char, BlockWidth> MondayWeekdayLine = weekdayLine(WeekStart::Monday);

std::string_view weekdayLineText(WeekStart start) {
  const auto& line = start == WeekStart::Sunday ? SundayWeekdayLine : MondayWeekdayLine;
  return {line.data(), line.size()};
}

}  // namespace

int appendMonthBlock(YearPage& page, const YearCalendar& calendar, int m, int b) {
  const MonthRow& month = calendar.month(m);
  appendMonthTitle(page, b, month.monthName);
  page.append(b + 1, weekdayLineText(calendar.weekStart));
  page.append(b + 2, "--------------------------- ");  // 27 dashes and a blank
  int c = b + 3;
  int w = weekColumn(calendar.monthStartWeekday(m), calendar.weekStart) - 1;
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

}  // namespace jk
