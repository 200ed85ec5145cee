#include "month/day_box_text.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "month/day_numbers.h"
#include "month/week_numbers.h"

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
  const bool sixthWeekBelow = cell.row == FifthWeekRow && day + 7 <= month.daysInMonth &&
                              dayNumberCell(day + 7, first).row == SixthWeekRow;
  if (cell.row == SixthWeekRow || sixthWeekBelow) {
    return {{cell.row, cell.column + NumberColumns, BoxColumns - NumberColumns}};
  }
  std::vector<TextLine> lines = {{cell.row + 1, cell.column, BoxColumns},
                                 {cell.row + 2, cell.column, BoxColumns}};
  // The sixth week's number stands at the end of the rightmost box's last line, a blank apart.
  if (month.style.weekNumbers && weekCount(month) == 6 && cell.row + 2 == SixthWeekNumberRow &&
      cell.column == weekColumnStart.back()) {
    lines.back().width = WeekNumberColumn - 1 - cell.column;
  }
  return lines;
}

void writeClipped(Screen& screen, const TextLine& line, std::string_view text) {
  const int count = std::min(line.width, static_cast<int>(text.size()));
  for (int i = 0; i < count; ++i) {
    screen.putCell(line.row, line.column + i,
                   static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
  }
}

// The last line of a box that cannot hold all its texts: its own text, then "+N" at the edge.
void writeWithCount(Screen& screen, const TextLine& line, std::string_view text,
                    std::size_t notShown) {
  const std::string count = "+" + std::to_string(notShown);
  const int room = std::max(0, line.width - static_cast<int>(count.size()));
  writeClipped(screen, {line.row, line.column, room}, text);
  writeClipped(screen, {line.row, line.column + room, line.width - room}, count);
}

}  // namespace

std::vector<HiddenDayTexts> writeDayBoxTexts(Screen& screen, const MonthSetUp& month,
                                             const std::vector<DayBoxText>& texts) {
  // Each day's texts in order, so that a box knows how many it must hold before it writes.
  std::map<int, std::vector<std::size_t>> byDay;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int day = texts[i].day;
    if (day >= 1 && day <= month.daysInMonth) byDay[day].push_back(i);
  }
  std::vector<HiddenDayTexts> hidden;
  for (const auto& [day, indices] : byDay) {
    const std::vector<TextLine> lines = freeLines(month, day);
    const std::size_t shown = std::min(lines.size(), indices.size());
    for (std::size_t n = 0; n < shown; ++n) {
      const std::string& text = texts[indices[n]].text;
      if (n + 1 == shown && indices.size() > shown) {
        writeWithCount(screen, lines[n], text, indices.size() - shown);
      } else {
        writeClipped(screen, lines[n], text);
      }
    }
    if (indices.size() > shown) {
      hidden.push_back(
          {day, {indices.begin() + static_cast<std::ptrdiff_t>(shown), indices.end()}});
    }
  }
  return hidden;
}

}  // namespace jk
