/*
 * Checks the year and month calendar pages when their style changes: another language, another
 * first day of the week, week numbers on or off. Pages are built through yearPage or monthPage and
 * mostly compared with the plain English page of the same date, which shows both what changes and
 * that the days stay put. Year pages are compared as lines of UTF-8 text, month pages as text
 * cells and pixels. The printout is captured as bytes, because letters the printer's character set
 * lacks are replaced there.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/calendar_products.h"
#include "frontends/common/printed_bytes.h"
#include "month/month_title.h"
#include "platform/screen_image.h"
#include "support/screen_cells.h"
#include "util/calendar_language.h"
#include "year/year_months.h"
#include "year/year_page.h"

namespace jk {
namespace {

using test::cells;

// Skips UTF-8 continuation bytes, whose top two bits are 10, so a letter of several bytes counts
// once: FÉVRIER is eight bytes but seven characters.
int characters(std::string_view utf8) {
  int count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

YearPage yearPage(int year, const CalendarStyle& style) {
  YearCalendar calendar = yearCalendarFor(year);
  calendar.style = style;
  return composeYearPage(calendar);
}

// Band line 1 holds the titles, band line 2 the weekday names.
bool namesLine(int n) {
  return n >= 3 && n <= 62 && (n - 3) % 10 < 2;
}

TEST(LanguagePages, TheYearPageKeepsEveryDayWhereTheEnglishPageHasIt) {
  for (const CalendarLanguage& language : calendarLanguages()) {
    for (WeekStart start : {WeekStart::Monday, WeekStart::Sunday}) {
      for (int year : {2027, 2028, 1810, 2380}) {
        const YearPage english = yearPage(year, {start});
        const YearPage page = yearPage(year, {start, &language});
        for (int n = 1; n <= YearPage::Lines; ++n) {
          if (!namesLine(n)) {
            ASSERT_EQ(page.line(n), english.line(n)) << language.code << " " << year << " " << n;
            continue;
          }
          // The names differ and an accented letter takes more than one byte, so the width is
          // compared in characters rather than bytes.
          ASSERT_EQ(characters(page.line(n)), characters(english.line(n)))
              << language.code << " " << year << " line " << n;
        }
      }
    }
  }
}

TEST(LanguagePages, TitlesAreCentredAndWeekdaysStandOverTheirDays) {
  const CalendarLanguage& french = *findCalendarLanguage("fr");
  const YearPage page = yearPage(2027, {WeekStart::Monday, &french});
  // Each month block is 28 characters wide and starts at index 6 or 44. FÉVRIER leaves 21 spare
  // and the smaller half goes in front, 6 + 10 = 16; AOÛT leaves 24 and starts at 44 + 12 = 56, 33
  // after FÉVRIER ends.
  EXPECT_EQ(page.line(13), std::string(16, ' ') + "FÉVRIER" + std::string(33, ' ') + "AOÛT" +
                               std::string(12, ' '));
  EXPECT_EQ(page.line(4), std::string(6, ' ') + "LUN MAR MER JEU VEN SAM DIM " +
                              std::string(10, ' ') + "LUN MAR MER JEU VEN SAM DIM ");
  const CalendarLanguage& german = *findCalendarLanguage("de");
  // A name of two letters ends over the last digit of its days.
  EXPECT_EQ(yearPage(2027, {WeekStart::Monday, &german}).line(4).substr(0, 34),
            std::string(6, ' ') + " MO  DI  MI  DO  FR  SA  SO ");
}

TEST(LanguagePages, ThePrintoutIsThePcSetAndTheTextKeepsEveryAccent) {
  const CalendarLanguage& french = *findCalendarLanguage("fr");
  const CalendarLanguage& danish = *findCalendarLanguage("da");
  const std::string printed = printedBytes([&](Printer& printer) {
    printYearCalendar(printer, 2027, {WeekStart::Monday, &french});
  });
  EXPECT_NE(printed.find("F\x90VRIER"), std::string::npos);  // É is in the PC set
  EXPECT_NE(printed.find(" AOUT "), std::string::npos);      // Û is not
  // The literal is split because C and E are hexadecimal digits, which the escape before them
  // would otherwise take in.
  EXPECT_NE(printed.find("D\x90"
                         "CEMBRE"),
            std::string::npos);
  const std::string text = yearCalendarText(2027, {WeekStart::Monday, &french});
  EXPECT_NE(text.find(" AOÛT "), std::string::npos);
  EXPECT_NE(text.find("FÉVRIER"), std::string::npos);
  const std::string danishPrinted = printedBytes([&](Printer& printer) {
    printYearCalendar(printer, 2027, {WeekStart::Monday, &danish});
  });
  EXPECT_NE(danishPrinted.find("FRE LOR SON "), std::string::npos);
  EXPECT_NE(yearCalendarText(2027, {WeekStart::Monday, &danish}).find("FRE LØR SØN "),
            std::string::npos);
}

TEST(LanguagePages, TheEnglishTextIsThePrintoutWithLineFeeds) {
  for (int year : {1987, 2027}) {
    std::string printed =
        printedBytes([year](Printer& printer) { printYearCalendar(printer, year); });
    std::string lineFeeds;
    for (std::size_t at = 0; at < printed.size(); ++at) {
      // Only a carriage return directly before a line feed is dropped; one standing elsewhere
      // stays and takes part in the comparison.
      if (printed[at] != '\r' || at + 1 >= printed.size() || printed[at + 1] != '\n') {
        lineFeeds += printed[at];
      }
    }
    EXPECT_EQ(yearCalendarText(year), lineFeeds) << year;
  }
}

// The week lines' numbers, "" where a line has none.
std::string weekNumberAt(const YearPage& page, int n, std::size_t column) {
  // The column counts from 1, so 3 reads the characters at index 2 and 3. The length is checked
  // first because substr throws when it starts past the end; a long line without a number gives
  // two spaces.
  const std::string_view line = page.line(n);
  return line.size() > column + 1 ? std::string(line.substr(column - 1, 2)) : "";
}

TEST(WeekNumbers, TheYearPageHasThemBeforeEachWeekLine) {
  const YearPage page = yearPage(2027, {WeekStart::Monday, &englishLanguage(), true});
  const YearPage plain = yearPage(2027, {WeekStart::Monday});
  // January 2027 begins on a Friday, in week 53 of 2026; July begins on a Thursday, week 26.
  EXPECT_EQ(weekNumberAt(page, 6, 3), "53");
  EXPECT_EQ(weekNumberAt(page, 7, 3), " 1");
  EXPECT_EQ(weekNumberAt(page, 6, 41), "26");
  // December's last line: the 27th to the 31st, week 52.
  EXPECT_EQ(page.line(60).substr(40, 2), "52");
  // With both number fields blanked, the page must equal the plain one. The length checks leave
  // short lines alone, where replace would throw or add characters.
  for (int n = 3; n <= 62; ++n) {
    std::string line(page.line(n));
    if (line.size() > 3) line.replace(2, 2, "  ");
    if (line.size() > 41) line.replace(40, 2, "  ");
    EXPECT_EQ(line, plain.line(n)) << "line " << n << ": the days stay where they were";
  }
  // 2025 has no week 53: its last days are in week 1 of 2026.
  const YearPage year2025 = yearPage(2025, {WeekStart::Monday, &englishLanguage(), true});
  for (int n = 3; n <= 62; ++n) {
    EXPECT_NE(weekNumberAt(year2025, n, 3), "53") << n;
    EXPECT_NE(weekNumberAt(year2025, n, 41), "53") << n;
  }
  EXPECT_EQ(weekNumberAt(year2025, 60, 41), " 1");  // Monday 29 December 2025
}

Screen monthPage(int year, int month, const CalendarStyle& style,
                 std::vector<DayEntry> entries = {}) {
  MonthPageRequest request;
  request.year = year;
  request.month = month;
  request.designSlot = noGraphicsSlot();
  request.style = style;
  request.moreEntries = std::move(entries);
  Screen screen;
  drawMonthCalendar(screen, request);
  return screen;
}

// Everything below the title and the headings, pixel by pixel.
bool sameBelowTheHeadings(const Screen& a, const Screen& b) {
  for (int y = 32; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      if (a.graphics().pixel(x, y) != b.graphics().pixel(x, y)) return false;
    }
  }
  return true;
}

TEST(LanguagePages, TheMonthPageHeadsItsColumnsInTheLanguage) {
  const CalendarLanguage& spanish = *findCalendarLanguage("es");
  const Screen page = monthPage(2027, 3, {WeekStart::Monday, &spanish});
  EXPECT_EQ(cells(page, 4, 6, 3), "LUN");
  EXPECT_EQ(cells(page, 4, 28, 3), "MI\x90");  // É is in the PC set
  EXPECT_EQ(cells(page, 4, 62, 3), "SAB");     // Á is not
  EXPECT_EQ(cells(page, 4, 73, 3), "DOM");
  const CalendarLanguage& german = *findCalendarLanguage("de");
  // With Sunday first, the names move along with the days. A two-letter name stands at the left of
  // its three cells here, whereas the year page puts it at the right.
  const Screen sunday = monthPage(2027, 3, {WeekStart::Sunday, &german});
  EXPECT_EQ(cells(sunday, 4, 6, 3), "SO ");
  EXPECT_EQ(cells(sunday, 4, 17, 3), "MO ");
  for (const CalendarLanguage& language : calendarLanguages()) {
    // On a Monday-first page May and August 2027 need a sixth week (5 + 31 and 6 + 31 boxes, more
    // than 35), while January just fits (4 + 31 = 35).
    for (int month : {1, 5, 8}) {
      EXPECT_TRUE(sameBelowTheHeadings(monthPage(2027, month, {WeekStart::Monday, &language}),
                                       monthPage(2027, month, {WeekStart::Monday})))
          << language.code << " " << month;
    }
  }
}

TEST(WeekNumbers, TheMonthPageHasThemAtTheRightEndOfEachRow) {
  // January 2027 begins on a Friday: on a Sunday-first page it takes six weeks, the 31st alone
  // on the sixth, whose Monday is 1 February (week 5).
  const Screen page = monthPage(2027, 1, {WeekStart::Sunday, &englishLanguage(), true});
  // A row takes the number of its Monday even when Sunday comes first: 1 and 2 January follow
  // Monday 28 December 2026, in week 53, and the next row holds Monday 4 January, in week 1.
  EXPECT_EQ(cells(page, 6, 77, 2), "53");
  EXPECT_EQ(cells(page, 10, 77, 2), " 1");
  EXPECT_EQ(cells(page, 14, 77, 2), " 2");
  EXPECT_EQ(cells(page, 18, 77, 2), " 3");
  EXPECT_EQ(cells(page, 22, 77, 2), " 4");
  EXPECT_EQ(cells(page, 24, 77, 2), " 5");
  // March 2027, Monday first: weeks 9 to 13, the letter O in 1O as in the day numbers.
  const Screen march = monthPage(2027, 3, {WeekStart::Monday, &englishLanguage(), true});
  EXPECT_EQ(cells(march, 6, 77, 2), " 9");
  EXPECT_EQ(cells(march, 10, 77, 2), "1O");
  EXPECT_EQ(cells(march, 22, 77, 2), "13");
  EXPECT_EQ(cells(march, 24, 77, 2), "  ");  // no sixth week
  // Nothing else changes.
  Screen plain = monthPage(2027, 3, {WeekStart::Monday});
  // Copying the number cells onto the plain page leaves any other difference to show. Row 24 is
  // not copied, since March has no number there.
  for (int row : {6, 10, 14, 18, 22}) {
    plain.putCell(row, 77, cellCharacter(march, row, 77).value_or(0));
    plain.putCell(row, 78, cellCharacter(march, row, 78).value_or(0));
  }
  EXPECT_TRUE(sameBelowTheHeadings(plain, march));
}

TEST(WeekNumbers, ASecondTextBesideTheSixthWeeksNumberStopsShortOfIt) {
  // January 2027, Sunday first: Saturday the 30th is the rightmost box of the fifth row.
  const std::vector<DayEntry> entries = {{30, "FIRST LINE"}, {30, "SECOND LINE"}};
  const Screen numbered =
      monthPage(2027, 1, {WeekStart::Sunday, &englishLanguage(), true}, entries);
  EXPECT_EQ(cells(numbered, 23, 69, 10), "FIRST LINE");
  // The box starts at cell 69 and the number takes 77 and 78, so the L of LINE would fall in cell
  // 76, right beside it. Without numbers the text has all ten cells.
  EXPECT_EQ(cells(numbered, 24, 69, 10), "SECOND   5");
  const Screen plain = monthPage(2027, 1, {WeekStart::Sunday}, entries);
  EXPECT_EQ(cells(plain, 24, 69, 10), "SECOND LIN");
}

TEST(LanguagePages, EveryMonthNameHasItsLargeLetters) {
  for (const CalendarLanguage& language : calendarLanguages()) {
    for (int month = 1; month <= 12; ++month) {
      EXPECT_TRUE(layOutTitle(language.monthName(month)).has_value())
          << language.code << " " << language.monthName(month);
    }
  }
  // The size counts letters, not bytes: MÄRZ is five bytes in UTF-8.
  EXPECT_EQ(layOutTitle("MÄRZ")->size(), 4u);
  EXPECT_EQ(layOutTitle("SEPTIEMBRE")->size(), 10u);
  // The German March page's title differs from the English one; below it nothing does.
  const CalendarLanguage& german = *findCalendarLanguage("de");
  const Screen march = monthPage(2027, 3, {WeekStart::Monday, &german});
  const Screen english = monthPage(2027, 3, {WeekStart::Monday});
  bool differs = false;
  // The headings in row 4 differ as well, so only the lines above 24 can show that the title
  // itself has changed.
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      differs = differs || march.graphics().pixel(x, y) != english.graphics().pixel(x, y);
    }
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace jk
