#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_store.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "util/calendar_style.h"

namespace jk {

// The calendars the program makes, produced without a session at the screens: for commands
// that print or draw one directly. Each is made by the same code as its screen makes it.

inline constexpr int FirstCalendarYear = 1810;
inline constexpr int LastCalendarYear = 2380;

// Month 1..12 from its number, its name or the name's first three letters, in any case.
std::optional<int> monthNamed(std::string_view text);

// The yearly calendar's printout, as one printer job: the PC character set, where a letter it
// lacks is printed as its plain letter.
void printYearCalendar(Printer& printer, int year, const CalendarStyle& style = {});
// The same page as UTF-8 text with every accent, each line ended with a line feed.
std::string yearCalendarText(int year, const CalendarStyle& style = {});

// A text for one day's box: a month file's occasion, an event from elsewhere. Characters of the
// PC set, one a cell.
struct DayEntry {
  int day = 0;
  std::string text;
};

struct MonthPageRequest {
  int year = 0;
  int month = 0;
  int designSlot = 0;  // a picture's slot in the list, or the NO GRAPHICS slot
  CalendarStyle style;
  FileStore* occasions = nullptr;  // when given, the month file's NAME/DAY entries in the boxes
  // Written into the boxes after the month file's entries, in this order and clipped alike.
  std::vector<DayEntry> moreEntries;
};

// A day of a month page whose box had no line left for some of its entries.
struct HiddenEntries {
  int year = 0;
  int month = 0;
  int day = 0;
  std::vector<std::string> texts;  // the entries not shown, in order, in PC characters
};

// The month page on a cleared graphics screen: the picture, then the page over it, with
// February's length and the first weekday computed as the yearly calendar computes them. An
// entry from elsewhere whose name, as an import would store it, is a month-file entry of the
// same day is written once. Returns the days whose boxes could not hold all their entries.
std::vector<HiddenEntries> drawMonthCalendar(Screen& screen, const MonthPageRequest& request);

// "10 March 2027: 3 more not shown: Charlie, Bravo, Delta", in UTF-8.
std::string hiddenEntriesLine(const HiddenEntries& hidden);

// The entries a source beyond the month files gives for one month of one year.
using DayEntrySource = std::function<std::vector<DayEntry>(int year, int month)>;

// A calendar of twelve month pages, each a month page as drawMonthCalendar draws it.
struct CalendarRequest {
  int year = 0;
  int firstMonth = 1;  // the twelve months run from this month of `year` into the next year
  std::array<int, 12> designSlots{};  // by month, January first: seasonalDesigns() unless changed
  CalendarStyle style;
  FileStore* occasions = nullptr;
  DayEntrySource moreEntries;  // when set, asked once for each month
};

// The picture each month of a calendar carries unless told otherwise, January first: SNOWMAN,
// HEART, CLOVER, EASTER, MOTHER'S DAY, ROSE, FIRECRACKER, MOUNTAINS, OWL, JACK O'LANTERN, CABIN,
// CHRISTMAS TREE.
std::array<int, 12> seasonalDesigns();

// The calendar's twelve month pages in order.
std::vector<MonthPageRequest> calendarMonthPages(const CalendarRequest& calendar);

// The month's occasion sheet from its file in the store, as one printer job.
void printMonthOccasionSheet(Printer& printer, FileStore& files, int month);

// The picture names, and the slot of one named in any case ("NO GRAPHICS" included).
std::vector<std::string_view> designNames();
std::optional<int> designNamed(std::string_view name);
int noGraphicsSlot();

}  // namespace jk
