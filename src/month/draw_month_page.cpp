#include <array>
#include <string_view>

#include "month/day_numbers.h"
#include "month/month_page.h"
#include "month/month_title.h"

namespace jk {

namespace {

// Eight double lines: the left edge and the right edge of each weekday column.
constexpr std::array<int, 16> VerticalLineX = {0,   1,   89,  90,  179, 180, 269, 270,
                                               359, 360, 449, 450, 539, 540, 629, 630};
constexpr std::array<int, 6> HorizontalLineY = {35, 68, 101, 133, 165, 199};
constexpr int GridTop = 35;
constexpr int GridBottom = 199;
constexpr int GridRight = 630;

struct Heading {
  std::string_view text;
  int column;
};

constexpr std::array<Heading, 7> WeekdayHeadings = {{
    {"SUN", 6},
    {"MON", 17},
    {"TUE", 28},
    {"WED", 39},
    {"THU", 51},
    {"FRI", 62},
    {"SAT", 73},
}};
constexpr int HeadingRow = 4;

void drawGrid(GraphicsScreen& graphics) {
  for (int x : VerticalLineX) graphics.drawLine(x, GridTop, x, GridBottom);
  for (int y : HorizontalLineY) graphics.drawLine(0, y, GridRight, y);
}

void writeHeadings(Screen& screen) {
  for (const Heading& heading : WeekdayHeadings) {
    screen.locate(HeadingRow, heading.column);
    screen.writeText(heading.text);
  }
}

}  // namespace

void drawMonthPage(Screen& screen, const MonthSetUp& month) {
  drawGrid(screen.graphics());
  writeHeadings(screen);
  screen.locate(1, 1);
  screen.writeNumber(month.calendarYear);
  drawMonthTitle(screen.graphics(), month.currentMonthNumber);
  placeDayNumbers(screen, month);
}

}  // namespace jk
