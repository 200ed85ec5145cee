#include <array>
#include <string>

#include "month/day_numbers.h"
#include "month/month_page.h"
#include "month/month_title.h"
#include "month/week_numbers.h"
#include "platform/pc_text.h"

namespace jk {

namespace {

// Eight double lines: the left edge and the right edge of each weekday column.
constexpr std::array<int, 16> VerticalLineX = {0,   1,   89,  90,  179, 180, 269, 270,
                                               359, 360, 449, 450, 539, 540, 629, 630};
constexpr std::array<int, 6> HorizontalLineY = {35, 68, 101, 133, 165, 199};
constexpr int GridTop = 35;
constexpr int GridBottom = 199;
constexpr int GridRight = 630;

// Where each column's weekday heading stands: "SUN" .. "SAT" on a Sunday-first page.
constexpr std::array<int, 7> HeadingColumns = {6, 17, 28, 39, 51, 62, 73};
constexpr int HeadingRow = 4;

void drawGrid(GraphicsScreen& graphics) {
  for (int x : VerticalLineX) graphics.drawLine(x, GridTop, x, GridBottom);
  for (int y : HorizontalLineY) graphics.drawLine(0, y, GridRight, y);
}

// A heading shorter than three letters stands at the same column, centred in its box.
void writeHeadings(Screen& screen, const CalendarStyle& style) {
  const auto names = style.language->weekdaysFrom(style.weekStart);
  for (std::size_t i = 0; i < names.size(); ++i) {
    screen.locate(HeadingRow, HeadingColumns[i]);
    screen.writeText(pcText(names[i]));
  }
}

// The title is drawn, not written: said in words beside the picture's name.
void captionPage(Screen& screen, const MonthSetUp& month) {
  const std::string& picture = screen.caption();
  std::string caption(month.style.language->monthName(month.currentMonthNumber));
  caption += " " + std::to_string(month.calendarYear);
  if (!picture.empty()) caption += ", " + picture;
  screen.setCaption(caption);
}

}  // namespace

void drawMonthPage(Screen& screen, const MonthSetUp& month) {
  drawGrid(screen.graphics());
  writeHeadings(screen, month.style);
  screen.locate(1, 1);
  screen.writeNumber(month.calendarYear);
  drawMonthTitle(screen.graphics(), month.style.language->monthName(month.currentMonthNumber));
  placeDayNumbers(screen, month);
  if (month.style.weekNumbers) writeWeekNumbers(screen, month);
  captionPage(screen, month);
}

}  // namespace jk
