/*
 * Turns plain requests (a year, a month, a style, a picture slot) into finished calendar pages,
 * with no prompts. Year pages take one path: the year's calendar is computed, given its style and
 * composed, then sent to a printer or returned as text. Month pages start from a computed set-up,
 * are drawn over a picture, and then have their day boxes filled from a month file and from the
 * caller's own entries. A twelve-month calendar is only a list of such month requests, which the
 * caller draws one by one. The month table is the one piece of state shared between calls.
 */
#include "app/calendar_products.h"

#include <algorithm>
#include <string>

#include "designs/design_catalogue.h"
#include "designs/design_names.h"
#include "designs/draw_design.h"
#include "month/day_box_text.h"
#include "month/month_page.h"
#include "occasions/occasion_day.h"
#include "occasions/occasion_file.h"
#include "occasions/occasion_merge.h"
#include "occasions/occasion_sheet.h"
#include "platform/pc_text.h"
#include "year/year_months.h"
#include "year/year_page.h"
#include "year/year_printout.h"

namespace jk {

namespace {

// Only the letters a to z change, whatever the locale, so accented bytes of the PC set pass
// through untouched.
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view text) {
  std::string out;
  for (char c : text) out += upper(c);
  return out;
}

std::string lowerCase(std::string_view text) {
  std::string out;
  for (char c : text) out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// Accepts one or two digits with a value of 1 to 12: "3" and "03" both give 3, while "0", "13" and
// "003" give nothing. The length check also keeps n below 100, so it can't overflow.
std::optional<int> monthNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12) return std::nullopt;
  return n;
}

// The table is filled on the first call and kept for the rest of the run. The month is not
// checked, so callers must pass 1 to 12.
const MonthRow& monthRow(int month) {
  static const MonthTable months = fillMonthTable();
  return months[static_cast<std::size_t>(month - 1)];
}

// The set-up the prompts would have made, with the answers the yearly calendar computes.
MonthSetUp monthSetUp(int year, int month, const CalendarStyle& style) {
  MonthSetUp setUp;
  setUp.style = style;
  setUp.currentMonthNumber = static_cast<std::int16_t>(month);
  setUp.calendarYear = static_cast<std::int16_t>(year);
  setUp.daysInMonth =
      static_cast<std::int16_t>(month == 2 ? februaryLength(year) : monthRow(month).monthLength);
  setUp.firstWeekday = static_cast<std::int16_t>(monthStartWeekday(month, year));
  return setUp;
}

OccasionMonth occasionMonth(int month) {
  const std::string& name = monthRow(month).monthName;
  return {name.substr(0, 3), name};
}

// Appends to the list rather than replacing it. Entries from which occasionDay gets no day in this
// month are skipped, so they never reach a box.
void addOccasionTexts(std::vector<DayBoxText>& texts, FileStore& files, const MonthSetUp& setUp) {
  const OccasionTable table =
      readOccasionFile(files, occasionMonth(setUp.currentMonthNumber).abbrev);
  for (const std::string& entry : table.entries) {
    if (auto occasion = occasionDay(entry, setUp.daysInMonth)) {
      texts.push_back({occasion->day, std::move(occasion->name)});
    }
  }
}

// Whether an import of the entry's event would have stored it as this month-file entry's name
// (on the entry's day), so that the page need not show it twice.
bool isImportedAs(const DayEntry& entry, const std::string& monthFileName) {
  // Rebuilds the NAME/DAY form and parses it as a month-file entry is parsed, so both names have
  // gone through the same changes before they are compared. The limit of 31 suits every month,
  // because the caller has already matched the day against an entry of the real month.
  const auto imported = occasionDay(occasionName(entry.text) + "/" + std::to_string(entry.day), 31);
  return imported && imported->name == monthFileName;
}

// The designs by catalogue name, so that the table reads as the man page lists it.
int slotOf(std::string_view name) {
  const auto slot = designSlotNamed(name);
  return slot ? *slot : NoGraphicsSlot;
}

YearPage composedYearPage(int year, const CalendarStyle& style) {
  YearCalendar calendar = yearCalendarFor(year);
  calendar.style = style;
  return composeYearPage(calendar);
}

}  // namespace

// A number is tried first, then the full name or exactly its first three letters: "mar" and
// "March" give 3, but "marc" gives nothing.
std::optional<int> monthNamed(std::string_view text) {
  if (auto n = monthNumber(text)) return n;
  const std::string wanted = upperCase(text);
  for (int m = 1; m <= 12; ++m) {
    const std::string& name = monthRow(m).monthName;
    if (wanted == name || wanted == name.substr(0, 3)) return m;
  }
  return std::nullopt;
}

void printYearCalendar(Printer& printer, int year, const CalendarStyle& style) {
  sendYearPage(printer, composedYearPage(year, style));
}

std::string yearCalendarText(int year, const CalendarStyle& style) {
  return yearPageText(composedYearPage(year, style));
}

std::vector<HiddenEntries> drawMonthCalendar(Screen& screen, const MonthPageRequest& request) {
  const MonthSetUp setUp = monthSetUp(request.year, request.month, request.style);
  // The order matters from here on: the page goes over the picture, and the day texts go into
  // boxes already drawn.
  screen.setMode(ScreenMode::Graphics);
  screen.clear();
  drawDesign(screen, request.designSlot);
  drawMonthPage(screen, setUp);
  std::vector<DayBoxText> texts;
  if (request.occasions) addOccasionTexts(texts, *request.occasions, setUp);
  // Marks where the month file's texts stop. Later entries are compared only with those before
  // this point, so two equal entries from elsewhere are both kept.
  const std::size_t fromMonthFile = texts.size();
  for (const DayEntry& entry : request.moreEntries) {
    const auto same = [&entry](const DayBoxText& occasion) {
      return occasion.day == entry.day && isImportedAs(entry, occasion.text);
    };
    // Worked out afresh for each entry, because push_back may reallocate the vector and invalidate
    // earlier iterators.
    const auto end = texts.begin() + static_cast<std::ptrdiff_t>(fromMonthFile);
    if (std::find_if(texts.begin(), end, same) == end) texts.push_back({entry.day, entry.text});
  }
  std::vector<HiddenEntries> hidden;
  if (texts.empty()) return hidden;
  for (const HiddenDayTexts& day : writeDayBoxTexts(screen, setUp, texts)) {
    HiddenEntries& entries = hidden.emplace_back();
    entries.year = request.year;
    entries.month = request.month;
    entries.day = day.day;
    // The hidden texts come back as indexes into the list passed in, so that list must keep its
    // order and contents until they are copied here.
    for (std::size_t i : day.texts) entries.texts.push_back(texts[i].text);
  }
  return hidden;
}

std::string hiddenEntriesLine(const HiddenEntries& hidden) {
  const std::string& name = monthRow(hidden.month).monthName;
  std::string line = std::to_string(hidden.day) + " " + name.substr(0, 1) +
                     lowerCase(name.substr(1)) + " " + std::to_string(hidden.year) + ": " +
                     std::to_string(hidden.texts.size()) + " more not shown: ";
  for (std::size_t i = 0; i < hidden.texts.size(); ++i) {
    if (i > 0) line += ", ";
    line += utf8Text(hidden.texts[i]);
  }
  return line;
}

std::array<int, 12> seasonalDesigns() {
  return {slotOf("SNOWMAN"),        slotOf("HEART"),        slotOf("CLOVER"),
          slotOf("EASTER"),         slotOf("MOTHER'S DAY"), slotOf("ROSE"),
          slotOf("FIRECRACKER"),    slotOf("MOUNTAINS"),    slotOf("OWL"),
          slotOf("JACK O'LANTERN"), slotOf("CABIN"),        slotOf("CHRISTMAS TREE")};
}

std::vector<MonthPageRequest> calendarMonthPages(const CalendarRequest& calendar) {
  std::vector<MonthPageRequest> pages;
  for (int i = 0; i < 12; ++i) {
    MonthPageRequest page;
    // Months are counted from zero so that division gives the year and the remainder the month.
    // Starting in April 2027, the tenth page has i = 9 and counted = 12, which gives January 2028.
    const int counted = calendar.firstMonth - 1 + i;
    page.year = calendar.year + counted / 12;
    page.month = counted % 12 + 1;
    // The picture follows the calendar month, not the page's place in the run, so a calendar
    // starting in April opens with the April picture.
    page.designSlot = calendar.designSlots[static_cast<std::size_t>(page.month - 1)];
    page.style = calendar.style;
    // Only the pointer is copied, so the store must outlive the returned pages.
    page.occasions = calendar.occasions;
    if (calendar.moreEntries) page.moreEntries = calendar.moreEntries(page.year, page.month);
    pages.push_back(std::move(page));
  }
  return pages;
}

void printMonthOccasionSheet(Printer& printer, FileStore& files, int month) {
  const OccasionMonth sheetMonth = occasionMonth(month);
  printOccasionSheet(printer, sheetMonth, readOccasionFile(files, sheetMonth.abbrev));
}

std::vector<std::string_view> designNames() {
  return pictureNames();
}

std::optional<int> designNamed(std::string_view name) {
  return designSlotNamed(name);
}

int noGraphicsSlot() {
  return NoGraphicsSlot;
}

}  // namespace jk
