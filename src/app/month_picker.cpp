/*
 * Lets the user pick a month from a boxed list and records the choice in the program state. The
 * row on which the pointer stops is turned straight into a row of MonthTable, so the list on the
 * screen and the table must keep the same order. The file also blanks the screen areas used by the
 * set-up steps and shows the hints that end a set-up early.
 */
#include "app/month_picker.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/draw_commands.h"
#include "platform/line_input.h"
#include "platform/pointer_box.h"

namespace jk {

namespace {

constexpr std::array<MonthChoice, 12> MonthTable = {{
    {"JAN", "JANUARY", 1, 31},
    {"FEB", "FEBRUARY", 2, 0},
    {"MAR", "MARCH", 3, 31},
    {"APR", "APRIL", 4, 30},
    {"MAY", "MAY", 5, 31},
    {"JUN", "JUNE", 6, 30},
    {"JUL", "JULY", 7, 31},
    {"AUG", "AUGUST", 8, 31},
    {"SEP", "SEPTEMBER", 9, 30},
    {"OCT", "OCTOBER", 10, 31},
    {"NOV", "NOVEMBER", 11, 30},
    {"DEC", "DECEMBER", 12, 31},
}};
constexpr int FirstRow = 10;
// Twelve rows from FirstRow, one a month; the two must change together.
constexpr int LastRow = 21;

void blankRows(Screen& screen, int first, int last, int count) {
  const std::string blanks(static_cast<std::size_t>(count), ' ');
  for (int row = first; row <= last; ++row) {
    screen.locate(row, 1);
    screen.writeText(blanks);
  }
}

void showHint(Platform& platform, ProgramState& state, int column, std::string_view prompt) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(13, column);
  // Used only to hold the hint until the input ends; what is typed is ignored.
  inputText(platform, prompt);
  // An empty name is the mark that no month is set up.
  state.currentMonthName.clear();
}

}  // namespace

void clearMenuLowerArea(Screen& screen) {
  blankRows(screen, 9, 25, 79);
}

void clearPickerColumn(Screen& screen) {
  blankRows(screen, 8, 23, 15);
}

const MonthChoice& pickMonth(Platform& platform) {
  Screen& screen = platform.screen();
  drawCommands(screen.graphics(),
               "BM3,67 M102,67 M102,171 R1 M103,67 M103,171 M4,171 M4,67 L1 M3,171;");
  screen.locate(8, 5);
  screen.writeText("MONTH");
  for (int i = 0; i < 12; ++i) {
    screen.locate(FirstRow + i, 4);
    screen.writeText(MonthTable[static_cast<std::size_t>(i)].name);
  }
  PointerBox box;
  box.start = {FirstRow, 3};
  box.move = [](const Key& key, PointerCell cell) {
    // Holds the pointer to the list's rows, which keeps the table index below within 0..11.
    return moveInColumn(key, cell, FirstRow, LastRow);
  };
  const PointerCell chosen = runPointerBox(platform, box);
  // Row 10 is JANUARY, so row 12 gives index 2, MARCH. The table is constant and static, so the
  // reference returned stays valid.
  return MonthTable[static_cast<std::size_t>(chosen.row - FirstRow)];
}

void setCurrentMonth(ProgramState& state, const MonthChoice& month) {
  state.currentMonthAbbrev = month.abbrev;
  state.currentMonthName = month.name;
  state.month.currentMonthNumber = month.number;
  // February carries 0 here. Its length has to be set separately afterwards, or daysInMonth keeps
  // the value of an earlier month.
  if (month.days != 0) state.month.daysInMonth = month.days;
}

void showFebruaryHint(Platform& platform, ProgramState& state) {
  showHint(platform, state, 1,
           "Display YEARLY CALENDAR to find out if there are 28 or 29 days. [ENTER] MENU ");
}

void showFirstDayHint(Platform& platform, ProgramState& state) {
  showHint(platform, state, 5,
           "Display YEARLY CALENDAR to determine first day of month. [ENTER] MENU ");
}

}  // namespace jk
