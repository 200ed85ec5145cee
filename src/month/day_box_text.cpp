/*
 * Writes short texts into the day boxes of a month page. For each text, freeLines works out which
 * lines its box has free, a count per day picks the next of them, and writeClipped puts the
 * characters there.
 */
#include "month/day_box_text.h"

#include <algorithm>
#include <map>

#include "month/day_numbers.h"

namespace jk {

namespace {

constexpr int BoxColumns = 10;
constexpr int SixthWeekRow = 24;
constexpr int FifthWeekRow = 22;
// A day number is at most two characters; one blank keeps a text apart from it.
constexpr int NumberColumns = 3;

struct TextLine {
  int row = 0;
  int column = 0;
  int width = 0;
};

// The lines of a day's box that nothing else stands on.
std::vector<TextLine> freeLines(const MonthSetUp& month, int day) {
  const int first = firstDayColumn(month);
  const TextCell cell = dayNumberCell(day, first);
  // In a 31-day month starting in column 7, day 24 stands on row 22 and day 31 below it on row 24,
  // so both have just the rest of their number's row. Day 25 has no day 32 below it and keeps two
  // full lines.
  const bool sixthWeekBelow = cell.row == FifthWeekRow && day + 7 <= month.daysInMonth &&
                              dayNumberCell(day + 7, first).row == SixthWeekRow;
  if (cell.row == SixthWeekRow || sixthWeekBelow) {
    return {{cell.row, cell.column + NumberColumns, BoxColumns - NumberColumns}};
  }
  return {{cell.row + 1, cell.column, BoxColumns}, {cell.row + 2, cell.column, BoxColumns}};
}

void writeClipped(Screen& screen, const TextLine& line, const std::string& text) {
  const int count = std::min(line.width, static_cast<int>(text.size()));
  for (int i = 0; i < count; ++i) {
    screen.putCell(line.row, line.column + i,
                   static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
  }
}

}  // namespace

void writeDayBoxTexts(Screen& screen, const MonthSetUp& month,
                      const std::vector<DayBoxText>& texts) {
  std::map<int, std::size_t> linesUsed;
  for (const DayBoxText& entry : texts) {
    if (entry.day < 1 || entry.day > month.daysInMonth) continue;
    const std::vector<TextLine> lines = freeLines(month, entry.day);
    // A day's first text creates its count at 0.
    std::size_t& used = linesUsed[entry.day];
    if (used >= lines.size()) continue;
    writeClipped(screen, lines[used++], entry.text);
  }
}

}  // namespace jk
