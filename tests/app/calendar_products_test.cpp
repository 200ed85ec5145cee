#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/calendar_products.h"
#include "platform/screen_image.h"
#include "support/screen_cells.h"
#include "year/year_months.h"
#include "year/year_page.h"

namespace jk {
namespace {

using test::cells;

namespace chrono = std::chrono;

// The weekday's name as the pages head it, from the standard library's own calendar.
std::string weekdayName(int year, int month, int day) {
  static const char* const Names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  const chrono::weekday weekday{
      chrono::sys_days{chrono::year{year} / chrono::month{static_cast<unsigned>(month)} /
                       chrono::day{static_cast<unsigned>(day)}}};
  return Names[weekday.c_encoding()];
}

int daysIn(int year, int month) {
  const chrono::year_month_day_last last{
      chrono::year{year} / chrono::month{static_cast<unsigned>(month)} / chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// The left edge of each column's box and where its heading stands.
constexpr int BoxColumn[7] = {2, 13, 24, 35, 47, 58, 69};
constexpr int HeadingColumn[7] = {6, 17, 28, 39, 51, 62, 73};
constexpr int DayRows[6] = {6, 10, 14, 18, 22, 24};

// Every day of every month of these years stands under the heading of its own weekday, in
// weeks that begin on Monday; seven years give every first weekday with every length.
TEST(MondayMonthPage, EveryDayStandsUnderItsWeekday) {
  for (int year : {1810, 2000, 2027, 2028, 2100, 2380, 1987}) {
    for (int month = 1; month <= 12; ++month) {
      MonthPageRequest request;
      request.year = year;
      request.month = month;
      request.designSlot = noGraphicsSlot();
      request.style.weekStart = WeekStart::Monday;
      Screen screen;
      drawMonthCalendar(screen, request);
      EXPECT_EQ(cells(screen, 4, HeadingColumn[0], 3), "MON");
      EXPECT_EQ(cells(screen, 4, HeadingColumn[6], 3), "SUN");
      // Walk the grid as a reader does: row by row, left to right; the sixth week continues
      // in the first boxes of the last row.
      int day = 1;
      for (int week = 0; week < 6 && day <= daysIn(year, month); ++week) {
        for (int k = 0; k < 7 && day <= daysIn(year, month); ++k) {
          const std::string label = test::dayAsShown(day);
          const std::string shown = cells(screen, DayRows[week], BoxColumn[k], 2);
          if (shown.substr(0, label.size()) != label) {
            ASSERT_TRUE(week == 0) << year << "-" << month << " day " << day << " week " << week;
            continue;  // a box before the first
          }
          EXPECT_EQ(cells(screen, 4, HeadingColumn[k], 3), weekdayName(year, month, day))
              << year << "-" << month << "-" << day;
          ++day;
        }
      }
      EXPECT_EQ(day, daysIn(year, month) + 1) << year << "-" << month << ": every day placed";
    }
  }
}

TEST(MondayMonthPage, ASixthWeekSplitsTheFirstBoxesOfTheLastRow) {
  // May 2027 begins on a Saturday: on a Monday-first page its 31st, a Monday, is the sixth
  // week; August 2027 begins on a Sunday and its 30th and 31st are.
  struct Case {
    int month;
    int splitEnd;
  };
  for (const Case c : {Case{5, 90}, Case{8, 180}, Case{3, -1}}) {
    MonthPageRequest request;
    request.year = 2027;
    request.month = c.month;
    request.designSlot = noGraphicsSlot();
    request.style.weekStart = WeekStart::Monday;
    Screen screen;
    drawMonthCalendar(screen, request);
    for (int x = 2; x < 629; ++x) {
      if (x % 90 == 89 || x % 90 == 0) continue;  // the grid's own double lines
      EXPECT_EQ(screen.graphics().pixel(x, 181), x <= c.splitEnd ? 1 : 0)
          << "month " << c.month << " x " << x;
    }
  }
}

// A box holds two lines (a box split by a sixth week one line of seven): when a day has more
// entries, the last line ends with the count of those not shown, after what fits of its own.
TEST(DayBoxes, AFullBoxEndsWithTheCountOfTheEntriesNotShown) {
  struct Case {
    int month;
    int day;
    std::vector<std::string> entries;
    int row;
    int column;
    std::vector<std::string> lines;
    std::vector<std::string> hidden;
  };
  // 10 March 2027 is a Wednesday in the second week; 30 May 2027 a Sunday in the sixth.
  const Case cases[] = {
      {3, 10, {"Alpha", "Bravo 9am"}, 11, 35, {"Alpha     ", "Bravo 9am "}, {}},
      {3,
       10,
       {"Alpha", "Bravo 9am", "Charlie 7am", "Delta 6pm", "Echo"},
       11,
       35,
       {"Alpha     ", "Bravo 9a+3"},
       {"Charlie 7am", "Delta 6pm", "Echo"}},
      {3, 10, {"A", "B", "C"}, 11, 35, {"A         ", "B       +1"}, {"C"}},
      {5, 30, {"Xavier", "Yolanda"}, 24, 5, {"Xavie+1"}, {"Yolanda"}},
  };
  for (const Case& c : cases) {
    MonthPageRequest request;
    request.year = 2027;
    request.month = c.month;
    request.designSlot = noGraphicsSlot();
    for (const std::string& text : c.entries) request.moreEntries.push_back({c.day, text});
    Screen screen;
    const std::vector<HiddenEntries> hidden = drawMonthCalendar(screen, request);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const int row = c.row + static_cast<int>(i);
      EXPECT_EQ(cells(screen, row, c.column, static_cast<int>(c.lines[i].size())), c.lines[i])
          << c.entries.size() << " entries on " << c.day << "/" << c.month << ", line " << i;
    }
    if (c.hidden.empty()) {
      EXPECT_TRUE(hidden.empty());
      continue;
    }
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].day, c.day);
    EXPECT_EQ(hidden[0].texts, c.hidden);
  }
}

TEST(DayBoxes, TheEntriesNotShownAreNamedOnOneLine) {
  EXPECT_EQ(hiddenEntriesLine({2027, 3, 10, {"Charlie 7am", "Bravo 9am", "Delta 6pm"}}),
            "10 March 2027: 3 more not shown: Charlie 7am, Bravo 9am, Delta 6pm");
  EXPECT_EQ(hiddenEntriesLine({1810, 12, 1, {"J\x81rgen"}}),
            "1 December 1810: 1 more not shown: J\u00fcrgen");
}

TEST(MondayYearPage, EveryDayStandsUnderItsWeekdayInEveryYear) {
  for (int year = 1810; year <= 2380; ++year) {
    YearCalendar calendar = yearCalendarFor(year);
    calendar.style.weekStart = WeekStart::Monday;
    const YearPage page = composeYearPage(calendar);
    for (int month = 1; month <= 12; ++month) {
      const int band = month <= 6 ? 10 * month - 7 : 10 * month - 67;
      const std::size_t left = month <= 6 ? 6 : 44;
      ASSERT_EQ(page.line(band + 1).substr(left, 28), "MON TUE WED THU FRI SAT SUN ");
      int line = band + 3;
      for (int day = 1; day <= daysIn(year, month); ++day) {
        const std::string number = (day < 10 ? "  " : " ") + std::to_string(day);
        std::size_t at = page.line(line).find(number + " ", left);
        if (at == std::string::npos || at >= left + 28) at = page.line(++line).find(number, left);
        ASSERT_NE(at, std::string::npos) << year << "-" << month << "-" << day;
        const std::size_t column = (at - left) / 4;
        ASSERT_EQ(page.line(band + 1).substr(left + 4 * column, 3), weekdayName(year, month, day))
            << year << "-" << month << "-" << day;
      }
      ASSERT_LE(line, band + 8) << "six week lines at most";
    }
  }
}

TEST(Calendar, TwelveMonthsFromAnyMonthIntoTheNextYear) {
  CalendarRequest calendar;
  calendar.year = 2027;
  calendar.firstMonth = 9;
  calendar.designSlots = seasonalDesigns();
  calendar.designSlots[7] = *designNamed("BALLOON");
  int asked = 0;
  calendar.moreEntries = [&asked](int year, int month) {
    ++asked;
    return std::vector<DayEntry>{{month, "Y" + std::to_string(year)}};
  };
  const auto pages = calendarMonthPages(calendar);
  ASSERT_EQ(pages.size(), 12u);
  EXPECT_EQ(asked, 12);
  EXPECT_EQ(pages.front().year, 2027);
  EXPECT_EQ(pages.front().month, 9);
  EXPECT_EQ(pages.front().designSlot, *designNamed("OWL"));
  EXPECT_EQ(pages[4].year, 2028);
  EXPECT_EQ(pages[4].month, 1);
  EXPECT_EQ(pages[4].moreEntries.front().text, "Y2028");
  EXPECT_EQ(pages.back().month, 8);
  EXPECT_EQ(pages.back().designSlot, *designNamed("BALLOON"));
  for (int slot : seasonalDesigns()) EXPECT_NE(slot, noGraphicsSlot());
}

}  // namespace
}  // namespace jk
