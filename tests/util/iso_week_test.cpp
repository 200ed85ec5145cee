#include "util/iso_week.h"

#include <gtest/gtest.h>

namespace jk {
namespace {

struct Dated {
  int year, month, day, week;
};

TEST(IsoWeek, DatesAroundTheTurnsOfTheYear) {
  const Dated cases[] = {
      {2027, 1, 1, 53},   {2027, 1, 3, 53},   {2027, 1, 4, 1},    {2027, 12, 27, 52},
      {2027, 12, 31, 52}, {2025, 12, 28, 52}, {2025, 12, 29, 1},  {2026, 12, 31, 53},
      {2020, 12, 31, 53}, {2021, 1, 3, 53},   {2000, 1, 1, 52},   {1810, 1, 1, 1},
      {2380, 12, 31, 1},  {2015, 12, 31, 53}, {2009, 1, 1, 1},    {2008, 12, 29, 1},
      {2027, 1, 0, 53},   {2026, 12, 32, 53}, {2027, 12, 33, 52}, {2027, 12, 34, 1},
  };
  for (const Dated& c : cases) {
    EXPECT_EQ(isoWeek(c.year, c.month, c.day), c.week) << c.year << "-" << c.month << "-" << c.day;
  }
}

int monthLength(int year, int month) {
  static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : Lengths[month - 1];
}

// A second count, by walking: each Monday the week goes up by one, and back to 1 on the Monday
// whose Thursday is in a new year. 29 December 1806 was a Monday, the first of week 1 of 1807.
TEST(IsoWeek, AgreesWithAWeekByWeekWalkFrom1807To2381) {
  int week = 1;
  int weekday = 0;  // 0 = Monday
  int thursdayYear = 1807;
  int year = 1806, month = 12, day = 29;
  auto next = [&] {
    if (++day > monthLength(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    weekday = (weekday + 1) % 7;
  };
  while (year <= 2381) {
    if (weekday == 3) thursdayYear = year;
    ASSERT_EQ(isoWeek(year, month, day), week) << year << "-" << month << "-" << day;
    next();
    if (weekday == 0) {
      // The new week's Thursday, three days on.
      int y = year, m = month, d = day + 3;
      if (d > monthLength(y, m)) {
        d -= monthLength(y, m);
        if (++m > 12) ++y;
      }
      week = y != thursdayYear ? 1 : week + 1;
    }
  }
}

TEST(IsoWeek, ARowsWeekIsItsMondays) {
  // January 2027 begins on a Friday: on a Sunday-first page its first row's Monday is
  // 28 December 2026 (week 53); on a Monday-first page too. Its fifth row's Monday is the 25th.
  EXPECT_EQ(rowWeek(2027, 1, 6, WeekStart::Sunday, 0), 53);
  EXPECT_EQ(rowWeek(2027, 1, 5, WeekStart::Monday, 0), 53);
  EXPECT_EQ(rowWeek(2027, 1, 6, WeekStart::Sunday, 4), 4);
  EXPECT_EQ(rowWeek(2027, 1, 5, WeekStart::Monday, 4), 4);
  // A Sunday-first row that holds only Sunday the 31st: its Monday is 1 February.
  EXPECT_EQ(rowWeek(2027, 1, 6, WeekStart::Sunday, 5), 5);
}

}  // namespace
}  // namespace jk
