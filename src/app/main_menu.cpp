/*
 * Draws the main menu, lets the user move a pointer among six options in two rows of three, and
 * runs the one chosen. The pointer's cell is the only link between the parts: moveMenuPointer
 * works out the next cell from a key, and dispatch turns the final cell into an option. When an
 * option returns, the menu is drawn afresh. The loop has no exit of its own; quitting throws
 * ProgramEnd through it.
 */
#include "app/main_menu.h"

#include <array>
#include <string_view>

#include "app/menu_options.h"
#include "platform/draw_commands.h"
#include "platform/failure.h"
#include "platform/pointer_box.h"

namespace jk {

namespace {

// The block-letter CALENDAR under the option rows, one row of blocks per text row 11..15.
constexpr std::array<std::string_view, 5> BlockTitle = {
    ".XXX. .XXX. XX... XXXXX XX..X XXXX. .XXX. XXXX.",
    "X...X X...X X.... X.... XX..X X...X X...X X...X",
    "X.... XXXXX X.... XXX.. X.X.X X...X XXXXX XXXX.",
    "X...X X...X X.... X.... X..XX X...X X...X X...X",
    ".XXX. X...X XXXXX XXXXX X..XX XXXX. X...X X...X",
};
constexpr int BlockTitleRow = 11;
constexpr int BlockTitleColumn = 17;
constexpr std::uint8_t FullBlock = 219;

constexpr int UpperRow = 3;
constexpr int LowerRow = 5;
// Each is the cell just left of an option's text, which starts in columns 11, 36 and 58 of the
// rows drawn by drawMainMenu. Moving the texts means moving these too.
constexpr std::array<int, 3> PointerColumns = {10, 35, 57};

void drawBlockTitle(Screen& screen) {
  for (std::size_t r = 0; r < BlockTitle.size(); ++r) {
    const auto line = BlockTitle[r];
    for (std::size_t c = 0; c < line.size(); ++c) {
      // Dots and spaces are skipped, not written as blanks, so the cells between the blocks keep
      // what they had.
      if (line[c] == 'X') {
        screen.putCell(BlockTitleRow + static_cast<int>(r), BlockTitleColumn + static_cast<int>(c),
                       FullBlock);
      }
    }
  }
}

int otherRow(int row) {
  return row == UpperRow ? LowerRow : UpperRow;
}

// Left and Right walk the six options as a ring in reading order; Up and Down swap the rows.
std::optional<PointerCell> moveMenuPointer(Platform& platform, const Key& key, PointerCell cell) {
  // With just two rows, Up and Down do the same thing.
  if (key.isExtended(keys::Up) || key.isExtended(keys::Down)) {
    return PointerCell{otherRow(cell.row), cell.column};
  }
  if (key.isExtended(keys::Left)) {
    // Stepping off the left end goes to the last option of the other row: from MONTHLY CALENDAR
    // (3, 10) to QUIT PROGRAM (5, 57).
    if (cell.column == PointerColumns[0]) return PointerCell{otherRow(cell.row), PointerColumns[2]};
    return PointerCell{cell.row,
                       cell.column == PointerColumns[2] ? PointerColumns[1] : PointerColumns[0]};
  }
  if (key.isExtended(keys::Right)) {
    // The reverse of Left: from HELP SCREENS (3, 57) to YEARLY CALENDAR (5, 10), and from QUIT
    // PROGRAM back to MONTHLY CALENDAR.
    if (cell.column == PointerColumns[2]) return PointerCell{otherRow(cell.row), PointerColumns[0]};
    return PointerCell{cell.row,
                       cell.column == PointerColumns[0] ? PointerColumns[1] : PointerColumns[2]};
  }
  // This throws, so Q leaves the pointer loop at once, without Enter. Other keys give no new cell.
  if (key.isLetter('Q')) quitProgram(platform);
  return std::nullopt;
}

void dispatch(Platform& platform, ProgramState& state, PointerCell cell) {
  const bool upper = cell.row == UpperRow;
  if (cell.column == PointerColumns[0]) {
    upper ? runMonthlyCalendarOption(platform, state) : runYearlyCalendarOption(platform, state);
  } else if (cell.column == PointerColumns[1]) {
    upper ? runSelectGraphicsOption(platform, state) : runEditDatabaseOption(platform, state);
  } else {
    // quitProgram does not return, so the help screens are reached from the upper row only.
    if (!upper) quitProgram(platform);
    runHelpScreensOption(platform, state);
  }
}

}  // namespace

void drawMainMenu(Screen& screen) {
  screen.clear();
  screen.locate(3, 11);
  screen.writeText("MONTHLY CALENDAR         SELECT GRAPHICS       HELP SCREENS");
  screen.locate(5, 11);
  screen.writeText("YEARLY CALENDAR          EDIT DATABASE         QUIT PROGRAM");
  drawCommands(screen.graphics(), "BM2,3 R260 BM+120,-0 R255 D48 L1 U48 D48 R1 L637 U48 R1 D48;");
  screen.locate(1, 35);
  screen.writeText("J&K  Calendar");
  drawBlockTitle(screen);
  screen.locate(11, 11);
  screen.writeText("J&K");
}

void quitProgram(Platform& platform) {
  Screen& screen = platform.screen();
  // Done before the throw, so that the display is already in the text mode when the caller gets
  // ProgramEnd.
  screen.clearToMode(ScreenMode::Text);
  throw ProgramEnd{};
}

void runMainMenu(Platform& platform, ProgramState& state) {
  for (;;) {
    drawMainMenu(platform.screen());
    // Built anew on each pass, so the pointer starts at MONTHLY CALENDAR again after every option.
    PointerBox box;
    box.start = {UpperRow, PointerColumns[0]};
    box.pauseSeconds = 0.05;
    box.move = [&](const Key& key, PointerCell cell) {
      return moveMenuPointer(platform, key, cell);
    };
    dispatch(platform, state, runPointerBox(platform, box));
  }
}

void startUp(Platform& platform, ProgramState& state) {
  Screen& screen = platform.screen();
  screen.clearToMode(ScreenMode::Graphics);
  runMainMenu(platform, state);
}

}  // namespace jk
