/*
 * Drives the main menu with key scripts and checks what it draws, where its pointer goes and how a
 * run ends. The first test reads the screen both as text cells and as pixels, since the frame is
 * drawn between the characters. The parameterised test treats the six options as one ring, and the
 * rest cover leaving the program, a refused choice and a script that stops early. Text positions
 * count rows and columns from 1, pixels from 0.
 */
#include <gtest/gtest.h>

#include "platform/screen_image.h"
#include "support/case_name.h"
#include "support/headless_run.h"

namespace jk {
namespace {

using test::runScript;

TEST(MainMenu, ShowsOptionsTitleAndFrame) {
  const auto run = runScript("{Snap menu}q");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.endReason(), "quit");
  EXPECT_EQ(run.text("menu", 1, 35, 13), "J&K  Calendar");
  // Widths are in columns, not bytes, so the pointer counts as one. It stands in the cell before
  // its option: column 10 for MONTHLY CALENDAR, 35 for SELECT GRAPHICS, 57 for HELP SCREENS.
  EXPECT_EQ(run.text("menu", 3, 10, 60),
            "►MONTHLY CALENDAR         SELECT GRAPHICS       HELP SCREENS");
  EXPECT_EQ(run.text("menu", 5, 11, 59),
            "YEARLY CALENDAR          EDIT DATABASE         QUIT PROGRAM");
  EXPECT_EQ(run.text("menu", 11, 11, 3), "J&K");
  EXPECT_EQ(run.text("menu", 11, 17, 5), " ███ ");
  EXPECT_EQ(run.text("menu", 15, 29, 5), "█████");
  // An X stands for a full block and a dot for a blank. Eight letters of 5 columns with 7 gaps
  // between them make the 47 columns read below.
  const char* blocks[] = {".XXX. .XXX. XX... XXXXX XX..X XXXX. .XXX. XXXX.",
                          "X...X X...X X.... X.... XX..X X...X X...X X...X",
                          "X.... XXXXX X.... XXX.. X.X.X X...X XXXXX XXXX.",
                          "X...X X...X X.... X.... X..XX X...X X...X X...X",
                          ".XXX. X...X XXXXX XXXXX X..XX XXXX. X...X X...X"};
  for (int r = 0; r < 5; ++r) {
    std::string expected;
    for (const char* c = blocks[r]; *c; ++c) expected += *c == 'X' ? "█" : " ";
    EXPECT_EQ(run.text("menu", 11 + r, 17, 47), expected) << "row " << 11 + r;
  }

  const auto& g = run.screen("menu").graphics();
  for (int x = 0; x < 640; ++x) {
    // The title starts at column 35 and is 13 columns wide; at 8 pixels a column that is x 272 to
    // 375, where letter pixels would upset the check.
    if (x >= 272 && x <= 375) continue;  // the title's cells stand in the gap
    // The top edge stops short of the title on both sides, so x 263 to 271 and 376 to 381 must be
    // dark.
    const bool top = (x <= 262) || (x >= 382 && x <= 637);
    EXPECT_EQ(g.pixel(x, 3), top ? 1 : 0) << "top edge at x " << x;
    EXPECT_EQ(g.pixel(x, 51), x <= 637 ? 1 : 0) << "bottom edge at x " << x;
  }
  for (int y = 3; y <= 51; ++y) {
    for (int x : {0, 1, 636, 637}) EXPECT_EQ(g.pixel(x, y), 1) << x << "," << y;
    // The sides are two pixels thick, so x 2 is dark between the edges, but on rows 3 and 51 the
    // edge itself lights it.
    if (y > 3 && y < 51) {
      EXPECT_EQ(g.pixel(2, y), 0);
    }
    EXPECT_EQ(g.pixel(638, y), 0);
  }
}

struct RingCase {
  const char* keys;
  int row;
  int column;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing case, so it has to stay beside RingCase.
void PrintTo(const RingCase& c, std::ostream* out) {
  *out << "keys " << c.keys << " row " << c.row << " column " << c.column;
}

class MenuRing : public ::testing::TestWithParam<RingCase> {};

TEST_P(MenuRing, PointerLandsOnOption) {
  const auto run = runScript(std::string(GetParam().keys) + "{Snap at}");
  // The pointer is the only ► on the screen.
  int found = 0;
  // A find result of 0 means the text is not in the row, so this adds one for each row with a
  // pointer.
  for (int r = 1; r <= 25; ++r) found += run.find("at", r, "►") != 0;
  EXPECT_EQ(found, 1);
  EXPECT_EQ(run.find("at", GetParam().row, "►"), GetParam().column);
}

// Left and Right run through all six options: Left from the first lands on QUIT PROGRAM at row 5,
// column 57, and three Rights pass the end of row 3 to reach row 5, column 10. Up and Down swap
// the two rows and keep the column, so either one twice comes back. The last case holds keys that
// must leave the pointer alone.
INSTANTIATE_TEST_SUITE_P(Keys, MenuRing,
                         ::testing::Values(RingCase{"{Left}", 5, 57},
                                           RingCase{"{Right}{Right}{Right}", 5, 10},
                                           RingCase{"{Right}", 3, 35}, RingCase{"{Up}", 5, 10},
                                           RingCase{"{Down}{Down}", 3, 10},
                                           RingCase{"{Right}{Down}", 5, 35},
                                           RingCase{"{Left}{Right}", 3, 10},
                                           RingCase{"{Right}{Right}{Right}{Left}", 3, 57},
                                           RingCase{"x{Esc}{Home}{PgUp}7", 3, 10}),
                         test::CaseName());

TEST(MainMenu, QuitEndsWithoutEnterFromAnyPosition) {
  // No script has an Enter, and the third puts the pointer on EDIT DATABASE first, so the letter
  // alone must end the run.
  for (const char* keys : {"q", "Q", "{Right}{Down}q"}) {
    const auto run = runScript(keys);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.endReason(), "quit");
    EXPECT_EQ(run.screen("final").mode(), ScreenMode::Text);
  }
}

TEST(MainMenu, QuitProgramOption) {
  // Left wraps from the first option to the last, which is QUIT PROGRAM.
  const auto run = runScript("{Left}{Enter}");
  EXPECT_EQ(run.endReason(), "quit");
  EXPECT_EQ(run.screen("final").mode(), ScreenMode::Text);
}

TEST(MainMenu, SelectGraphicsWithoutMonthIsRefusedWithBeep) {
  const auto run = runScript("{Right}{Enter}{Snap back}");
  EXPECT_EQ(run.count("beep"), 1);
  EXPECT_EQ(run.find("back", 3, "►MONTHLY CALENDAR"), 10);
}

TEST(MainMenu, ThousandsOfRoundTripsRunInConstantStack) {
  std::string keys;
  // Each refusal puts the pointer back on MONTHLY CALENDAR, so every pair of keys picks SELECT
  // GRAPHICS again and beeps once. If the pointer stayed, the second pair would open the help
  // screens instead.
  for (int i = 0; i < 3000; ++i) keys += "{Right}{Enter}";
  const auto run = runScript(keys + "q");
  EXPECT_EQ(run.endReason(), "quit");
  EXPECT_EQ(run.count("beep"), 3000);
}

TEST(MainMenu, ScriptUsedUpEndsTheRun) {
  const auto run = runScript("{Right}");
  EXPECT_EQ(run.exitCode, 0);
  // Running out of keys is a normal end with its own reason, and "final" still shows the menu as
  // the last key left it.
  EXPECT_EQ(run.endReason(), "script-exhausted");
  EXPECT_EQ(run.find("final", 3, "►SELECT"), 35);
}

}  // namespace
}  // namespace jk
