/*
 * Checks weekdays, month lengths and day texts against the standard library's calendar and against
 * values written out by hand. The first test goes through yearCalendarFor for 1810 to 2380; the
 * others call the smaller functions or look at single years. Weekdays count from 1 for Sunday to 7
 * for Saturday.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "year/year_months.h"

namespace jk {
namespace {

using namespace std::chrono;

TEST(YearMonths, WeekdaysAndFebruaryAgreeWithTheGregorianCalendar) {
  for (int y = 1810; y <= 2380; ++y) {
    const YearCalendar calendar = yearCalendarFor(y);
    for (int m = 1; m <= 12; ++m) {
      const auto ym = std::chrono::year(y) / month(static_cast<unsigned>(m));
      // c_encoding gives 0 for Sunday, hence the added 1: Thursday, 1 January 1987, is 4 there and
      // 5 here.
      const int expected = static_cast<int>(weekday(sys_days(ym / 1)).c_encoding()) + 1;
      ASSERT_EQ(calendar.monthStartWeekday(m), expected) << y << "-" << m;
      ASSERT_EQ(calendar.month(m).monthLength, static_cast<int>(unsigned((ym / last).day())))
          << y << "-" << m;
    }
  }
}

struct WorkedExample {
  int year;
  int month;
  int weekday;
};

TEST(YearMonths, WorkedExamples) {
  const WorkedExample examples[] = {
      {1987, 1, 5},  {1987, 2, 1},  {1987, 3, 1}, {1987, 4, 4},  {1987, 5, 6},
      {1987, 6, 2},  {1987, 7, 4},  {1987, 8, 7}, {1987, 9, 3},  {1987, 10, 5},
      {1987, 11, 1}, {1987, 12, 3}, {1850, 1, 3}, {2100, 3, 2},  {2100, 2, 2},
      {2000, 1, 7},  {2000, 3, 4},  {1810, 1, 2}, {2380, 12, 2},
  };
  for (const auto& e : examples) {
    EXPECT_EQ(monthStartWeekday(e.month, e.year), e.weekday) << e.year << "-" << e.month;
  }
  // A century year is a leap year only when 400 divides it, so February has 28 days in 2100 and 29
  // in 2000.
  for (int y : {1900, 2100, 2200, 2300, 1987}) EXPECT_EQ(februaryLength(y), 28) << y;
  for (int y : {2000, 1988, 1812, 2380}) EXPECT_EQ(februaryLength(y), 29) << y;
}

TEST(YearMonths, DayNumberTextsAreFourWideAndRightAligned) {
  const DayNumberTexts texts = buildDayNumberText();
  EXPECT_EQ(texts.day(1), "  1 ");
  EXPECT_EQ(texts.day(9), "  9 ");
  EXPECT_EQ(texts.day(10), " 10 ");
  EXPECT_EQ(texts.day(31), " 31 ");
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(texts.day(d).size(), 4u);
  // A week line's days are the texts side by side.
  EXPECT_EQ(texts.days(8, 11), "  8   9  10  11 ");
  EXPECT_EQ(texts.days(29, 31), " 29  30  31 ");
}

TEST(YearMonths, MonthTableStartsFromTheFixedList) {
  const MonthTable table = fillMonthTable();
  // The table is indexed from 0 but month() from 1, so table[1] and month(2) both mean February.
  EXPECT_EQ(table[1].monthName, "FEBRUARY");
  EXPECT_EQ(table[1].monthLength, 28);
  EXPECT_EQ(table[8].monthName, "SEPTEMBER");
  EXPECT_EQ(table[8].monthLength, 30);
  // A leap year's table does not leak into the next.
  EXPECT_EQ(yearCalendarFor(2000).month(2).monthLength, 29);
  EXPECT_EQ(yearCalendarFor(1987).month(2).monthLength, 28);
}

}  // namespace
}  // namespace jk
