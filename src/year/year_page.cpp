#include "year/year_page.h"

#include "platform/number_text.h"

namespace jk {

namespace {

constexpr int BlockWidth = 28;
constexpr int FirstBandLine = 3;
constexpr int LastBandLine = 62;

// The name centred in the block; an odd leftover blank goes behind it.
std::string monthTitle(const std::string& name) {
  const int length = static_cast<int>(name.size());
  const int before = (BlockWidth - length) / 2;
  return std::string(static_cast<std::size_t>(before), ' ') + name +
         std::string(static_cast<std::size_t>(BlockWidth - length - before), ' ');
}

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// "SUN MON TUE WED THU FRI SAT " for a week that begins on Sunday.
std::string weekdayLine(WeekStart start) {
  std::string line;
  for (std::string_view name : weekdayNames(start)) (line += name) += ' ';
  return line;
}

}  // namespace

int appendMonthBlock(YearPage& page, const YearCalendar& calendar, int m, int b) {
  const MonthRow& month = calendar.month(m);
  page.line(b) += monthTitle(month.monthName);
  page.line(b + 1) += weekdayLine(calendar.weekStart);
  page.line(b + 2) += std::string(27, '-') + " ";
  int c = b + 3;
  int w = weekColumn(calendar.monthStartWeekday(m), calendar.weekStart) - 1;
  page.line(c) += blanks(4 * w);
  for (int day = 1; day <= month.monthLength; ++day) {
    if (w == 7) {
      w = 0;
      ++c;
    }
    ++w;
    page.line(c) += calendar.dayText(day);
  }
  // Only the left column needs its last week as wide as the block: the right column follows.
  if (m <= 6) page.line(c) += blanks(BlockWidth - 4 * w);
  return c;
}

YearPage composeYearPage(const YearCalendar& calendar) {
  YearPage page;
  page.line(1) = blanks(36) + numberText(calendar.year);  // centred on the 80 columns
  for (int n = 2; n <= YearPage::Lines; ++n) {
    page.line(n).reserve(72);  // the widest line: one allocation each
    page.line(n).assign(6, ' ');
  }
  int current = FirstBandLine;
  for (int k = 1; k <= 6; ++k) {
    const int lastWeek = appendMonthBlock(page, calendar, k, current);
    for (int n = lastWeek + 1; n <= 10 * k + 2; ++n) page.line(n).assign(34, ' ');
    current = 10 * k + 3;
  }
  for (int n = 1; n <= LastBandLine; ++n) page.line(n) += blanks(10);
  for (int k = 7; k <= 12; ++k) appendMonthBlock(page, calendar, k, 10 * k - 67);
  return page;
}

}  // namespace jk
