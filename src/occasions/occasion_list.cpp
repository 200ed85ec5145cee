/*
 * Paints one month's occasions as a full text-mode screen. The title, headings and upper separator
 * go down first, then the numbered entries, and last the lower separator and the commands. No
 * state is kept between calls, so a changed table shows only after another draw.
 */
#include "occasions/occasion_list.h"

#include <array>
#include <string>

namespace jk {

namespace {

constexpr int FirstListRow = 4;
constexpr int ListRows = 20;
constexpr std::array<int, 4> ItemColumns = {1, 20, 40, 60};

// Writes one item: its number, ")" and as much of its text as fits before `endColumn`. The text
// goes cell by cell so that nothing in it can wrap, scroll or move the cursor.
void writeItem(Screen& screen, int row, int column, int number, const std::string& text,
               int endColumn) {
  screen.locate(row, column);
  screen.writeNumber(number);
  screen.writeText(")");
  // The text starts wherever the number and bracket ended, so a wider number leaves fewer cells
  // for it.
  int at = screen.cursorColumn();
  for (std::size_t i = 0; i < text.size() && at < endColumn; ++i, ++at) {
    screen.putCell(row, at, static_cast<std::uint8_t>(text[i]));
  }
}

void writeItems(Screen& screen, const OccasionTable& table) {
  for (int r = 0; r < ListRows; ++r) {
    const int row = FirstListRow + r;
    for (std::size_t c = 0; c < ItemColumns.size(); ++c) {
      // Numbers run down a column before moving to the next: r = 4 in the third column (c = 2)
      // gives 2 * 20 + 4 + 1 = 45, on row 8.
      const int number = static_cast<int>(c) * ListRows + r + 1;
      // The end is exclusive: a text stops before the next item's number, and in the last column
      // it may fill the row.
      const int end = c + 1 < ItemColumns.size() ? ItemColumns[c + 1] : Screen::Columns + 1;
      writeItem(screen, row, ItemColumns[c], number, table.entry(number), end);
    }
  }
}

}  // namespace

void clearPromptRow(Screen& screen) {
  screen.locate(PromptRow, 1);
  screen.writeText(std::string(79, ' '));
}

void showOccasionList(Screen& screen, const OccasionMonth& month, const OccasionTable& table) {
  screen.setMode(ScreenMode::Text);
  screen.clear();
  screen.locate(1, 1);
  screen.writeText("   " + month.name +
                   " OCCASION LIST     (File Numbers at left do not relate to dates)");
  for (int column : {5, 25, 45, 65}) {
    screen.locate(2, column);
    screen.writeText("OCCASION/DAY");
  }
  screen.locate(3, 1);
  screen.writeText(SeparatorLine);
  writeItems(screen, table);
  clearPromptRow(screen);
  screen.locate(24, 1);
  screen.writeText(SeparatorLine);
  screen.locate(PromptRow, 1);
  screen.showCursor(false);
  screen.writeText("    [E] Edit                     [D] Delete                 [ESC] Quit       ");
}

}  // namespace jk
