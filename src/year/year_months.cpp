#include "year/year_months.h"

#include "util/whole_numbers.h"

namespace jk {

MonthTable fillMonthTable() {
  return {{{"JANUARY", 31},
           {"FEBRUARY", 28},
           {"MARCH", 31},
           {"APRIL", 30},
           {"MAY", 31},
           {"JUNE", 30},
           {"JULY", 31},
           {"AUGUST", 31},
           {"SEPTEMBER", 30},
           {"OCTOBER", 31},
           {"NOVEMBER", 30},
           {"DECEMBER", 31}}};
}

DayNumberTexts buildDayNumberText() {
  DayNumberTexts texts;
  for (int day = 1; day <= 31; ++day) {
    // The number's own form (a blank and its digits) with one more blank in front of one digit.
    char* text = texts.chars_.data() + DayNumberTexts::Width * (day - 1);
    text[0] = ' ';
    text[1] = day < 10 ? ' ' : static_cast<char>('0' + day / 10);
    text[2] = static_cast<char>('0' + day % 10);
    text[3] = ' ';
  }
  return texts;
}

int februaryLength(int year) {
  // 2000 is the only year of the range divisible by 400.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year == 2000;
  return leap ? 29 : 28;
}

int monthStartWeekday(int month, int year) {
  // January and February count as the 13th and 14th months of the year before, so that the
  // leap day falls at the end of the counted year.
  const bool early = month < 3;
  const float countedMonth = static_cast<float>(early ? month + 12 : month);
  const float countedYear = static_cast<float>(early ? year - 1 : year);
  // The century years without a leap day: one day more before 1900, one less for each of 2100,
  // 2200 and 2300 passed.
  const int c1 = countedYear < 1900.0f ? 1 : 0;
  const int c2 =
      countedYear > 2000.0f ? static_cast<int>(wholeBelow((countedYear - 2000.0f) / 100.0f)) : 0;
  const int d = static_cast<int>(wholeBelow(1.25f * countedYear)) + c1 - c2 +
                static_cast<int>(wholeBelow(2.59f * (countedMonth - 2.0f)));
  return d % 7 + 1;
}

YearCalendar yearCalendarFor(int year) {
  YearCalendar calendar;
  calendar.year = year;
  calendar.months = fillMonthTable();
  calendar.dayNumberText = buildDayNumberText();
  calendar.months[1].monthLength = februaryLength(year);
  for (int m = 1; m <= 12; ++m) {
    calendar.startWeekday[static_cast<std::size_t>(m - 1)] = monthStartWeekday(m, year);
  }
  return calendar;
}

}  // namespace jk
