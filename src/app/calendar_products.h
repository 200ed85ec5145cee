#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_store.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace jk {

// The calendars the program makes, produced without a session at the screens: for commands
// that print or draw one directly. Each is made by the same code as its screen makes it.

inline constexpr int FirstCalendarYear = 1810;
inline constexpr int LastCalendarYear = 2380;

// Month 1..12 from its number, its name or the name's first three letters, in any case.
std::optional<int> monthNamed(std::string_view text);

// The yearly calendar's printout, as one printer job.
void printYearCalendar(Printer& printer, int year);

// A text for the box of one day of the month, in PC characters.
struct DayEntry {
  int day = 0;
  std::string text;
};

struct MonthPageRequest {
  int year = 0;
  int month = 0;
  int designSlot = 0;              // a picture's slot in the list, or the NO GRAPHICS slot
  FileStore* occasions = nullptr;  // when given, the month file's NAME/DAY entries in the boxes
  std::vector<DayEntry> events;    // more texts for the boxes, after the month file's entries
};

// The month page on a cleared graphics screen: the picture, then the page over it, with
// February's length and the first weekday computed as the yearly calendar computes them.
void drawMonthCalendar(Screen& screen, const MonthPageRequest& request);

// The month's occasion sheet from its file in the store, as one printer job.
void printMonthOccasionSheet(Printer& printer, FileStore& files, int month);

// The picture names, and the slot of one named in any case ("NO GRAPHICS" included).
std::vector<std::string_view> designNames();
std::optional<int> designNamed(std::string_view name);
int noGraphicsSlot();

}  // namespace jk
