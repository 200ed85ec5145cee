/*
 * Plays key scripts through the questions asked before a month page is drawn: the year, the month,
 * the length for February, and the first weekday. A script takes named snapshots on its way, and
 * the tests look at their text and pixels and at the number of beeps. They cover which years are
 * accepted, how the pointers wrap, and how each box replaces the one before it. The last tests
 * check that SELECT GRAPHICS refuses to open when no month is set up, even if an earlier one had
 * been completed.
 */
#include <gtest/gtest.h>

#include "month/month_scripts.h"
#include "support/case_name.h"
#include "support/headless_run.h"

namespace jk {
namespace {

using test::repeat;
using test::runScript;
using test::toMonthPage;

TEST(YearPrompt, AsksOnRowEightBelowTheMenu) {
  const auto run = runScript("{Enter}{Snap asked}19{Snap typing}");
  // The comparison takes in the blanks after the prompt, so anything left over from the menu would
  // show.
  EXPECT_EQ(run.text("asked", 8, 1, 20), "Enter year:         ");
  EXPECT_EQ(run.text("typing", 8, 1, 20), "Enter year: 19      ");
  // The block letters are gone, the option rows stay.
  EXPECT_EQ(run.text("asked", 11, 1, 79), std::string(79, ' '));
  // Column 11 is the option's text; its pointer, when shown, stands in column 10.
  EXPECT_EQ(run.find("asked", 3, "MONTHLY CALENDAR"), 11);
}

struct YearCase {
  const char* entry;
  bool accepted;
};

// Puts the entry in quotes, so that the empty one can be seen in a failure message.
void PrintTo(const YearCase& c, std::ostream* out) {
  *out << "\"" << c.entry << "\" " << (c.accepted ? "accepted" : "refused");
}

class YearEntry : public ::testing::TestWithParam<YearCase> {};

// A refused year beeps and asks again on a blank row; an accepted one goes on to the month list.
TEST_P(YearEntry, IsRoundedThenComparedWithItsLimits) {
  // The script ends right after the answer, so row 8 tells which way the program went: the heading
  // of the month list, or the prompt again with nothing after it.
  const auto [entry, accepted] = GetParam();
  const auto run = runScript(std::string("{Enter}") + entry + "{Enter}{Snap after}");
  // The run has to stop because its keys ran out, which rules out a failure on an odd entry.
  EXPECT_EQ(run.endReason(), "script-exhausted") << entry;
  EXPECT_EQ(run.count("beep"), accepted ? 0 : 1) << entry;
  EXPECT_EQ(run.text("after", 8, 1, 20), accepted ? "    MONTH           " : "Enter year:         ")
      << entry;
}

// Halves round to the even neighbour: 1809.5 becomes 1810 and 2380.5 becomes 2380, both within the
// limits, while 2380.6 becomes 2381 and is refused. Text after a number is ignored, as in 1987abc,
// but an entry without a leading number is refused.
INSTANTIATE_TEST_SUITE_P(
    Limits, YearEntry,
    ::testing::Values(YearCase{"1810", true}, YearCase{"2380", true}, YearCase{"1809", false},
                      YearCase{"2381", false}, YearCase{"1809.5", true}, YearCase{"2380.5", true},
                      YearCase{"2380.6", false}, YearCase{"1987abc", true}, YearCase{"abc", false},
                      YearCase{"", false}, YearCase{"-1987", false},
                      // Too large for a 16-bit number: refused like any other, never a failure.
                      YearCase{"32768", false}, YearCase{"40000", false},
                      YearCase{"99999999", false}, YearCase{"1E30", false},
                      YearCase{"1E99", false}),
    test::CaseName());

TEST(YearPrompt, RefusedEntriesAreAskedAgainUntilOneFits) {
  // Two refusals, one above and one below the limits, and then a year that fits; the month list
  // opens with its pointer on the first month.
  const auto run = runScript("{Enter}70000{Enter}1{Enter}1987{Enter}{Snap picker}");
  EXPECT_EQ(run.count("beep"), 2);
  EXPECT_EQ(run.text("picker", 10, 3, 8), "►JANUARY");
}

TEST(YearPrompt, ALongEntryLeavesNothingBehind) {
  const auto run = runScript("{Enter}" + repeat("1", 40) + "{Enter}{Snap again}");
  EXPECT_EQ(run.count("beep"), 1);
  // The prompt's 12 characters and 68 blanks make up the full 80 columns, so no digit of the long
  // entry can remain anywhere on the row.
  EXPECT_EQ(run.text("again", 8, 1, 80), "Enter year: " + std::string(68, ' '));
}

TEST(SetUpBoxes, FebruaryShowsTheLengthBoxThenTheWeekdayBox) {
  // The year is followed by one {Down} to reach FEBRUARY, the only month that brings up the length
  // box; the next {Down} chooses 29 days.
  const auto run = runScript("{Enter}1988{Enter}{Down}{Enter}{Snap length}{Down}{Enter}{Snap day}");
  EXPECT_EQ(run.text("length", 8, 1, 15), "* FEBRUARY *   ");
  EXPECT_EQ(run.text("length", 10, 3, 8), "►28 DAYS");
  EXPECT_EQ(run.text("length", 11, 4, 7), "29 DAYS");
  EXPECT_EQ(run.text("length", 12, 4, 7), "UNKNOWN");
  // The month list is gone: only the box's frame stands in the column.
  EXPECT_EQ(run.text("length", 14, 4, 8), "        ");
  const auto& g = run.screen("length").graphics();
  // The box has three lines, rows 10 to 12, so its bottom edge lies at y 100, just below the last
  // of them. Its sides are two pixels wide.
  for (int x = 3; x <= 103; ++x) EXPECT_EQ(g.pixel(x, 100), 1) << x;
  for (int y = 67; y <= 100; ++y) {
    for (int x : {3, 4, 102, 103}) EXPECT_EQ(g.pixel(x, y), 1) << x << "," << y;
  }
  // One pixel below the edge must be dark, or part of the longer month list would still be there.
  EXPECT_EQ(g.pixel(50, 101), 0);

  EXPECT_EQ(run.text("day", 8, 1, 15), "FIRST OF MONTH ");
  const char* days[] = {"SUNDAY",   "MONDAY", "TUESDAY",  "WEDNESDAY",
                        "THURSDAY", "FRIDAY", "SATURDAY", "UNKNOWN"};
  // The names differ in length, so each is compared over its own length only.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(run.text("day", 10 + i, 4, 9).substr(0, std::string(days[i]).size()), days[i]);
  EXPECT_EQ(run.text("day", 10, 3, 1), "►");
  const auto& d = run.screen("day").graphics();
  // Eight lines, rows 10 to 17, move the bottom edge down to y 139.
  for (int x = 5; x <= 101; ++x) EXPECT_EQ(d.pixel(x, 139), 1) << x;
  EXPECT_EQ(d.pixel(50, 100), 0) << "February box bottom edge left behind";
}

struct WrapCase {
  const char* keys;
  int row;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
  *out << "keys " << c.keys << " row " << c.row;
}

class WeekdayPointer : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WeekdayPointer, WrapsAtBothEnds) {
  const auto run =
      runScript(std::string("{Enter}1987{Enter}{Enter}") + GetParam().keys + "{Snap at}");
  // Looking at every row, not just the expected one, also catches a pointer that was drawn anew
  // without erasing the old one.
  for (int row = 10; row <= 17; ++row) {
    EXPECT_EQ(run.text("at", row, 3, 1), row == GetParam().row ? "►" : " ") << row;
  }
}

// From the top row 10, {Up} goes to the last row 17, and {Down} from there comes back. In the last
// case the keys after the two {Down} have no effect, so the pointer stays on row 12.
INSTANTIATE_TEST_SUITE_P(Keys, WeekdayPointer,
                         ::testing::Values(WrapCase{"", 10}, WrapCase{"{Up}", 17},
                                           WrapCase{"{Up}{Down}", 10}, WrapCase{"{Up}{Up}", 16},
                                           WrapCase{"{Down}{Down}{Esc}x{Left}{Right}3", 12}),
                         test::CaseName());

// The same wrapping over three rows: {Up} from row 10 lands on row 12, and {Down} returns.
TEST(SetUpBoxes, FebruaryLengthWraps) {
  const auto run = runScript("{Enter}1988{Enter}{Down}{Enter}{Up}{Snap up}{Down}{Snap down}");
  EXPECT_EQ(run.text("up", 12, 3, 1), "►");
  EXPECT_EQ(run.text("up", 10, 3, 1), " ");
  EXPECT_EQ(run.text("down", 10, 3, 1), "►");
}

// "UNKNOWN" in either box: a beep, the hint, and back in the menu with no month set up.
struct UnknownCase {
  // These keys lead from the main menu up to and including the choice of UNKNOWN.
  const char* keys;
  int column;
  const char* hint;
};

void PrintTo(const UnknownCase& c, std::ostream* out) {
  *out << "keys " << c.keys << " hint at column " << c.column;
}

class UnknownAnswer : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownAnswer, ShowsTheHintAndLeavesNoMonthSetUp) {
  const auto& c = GetParam();
  // The letters abc must not dismiss the hint; {Enter} does. Then {Right}{Enter} tries SELECT
  // GRAPHICS, which has to be refused.
  const auto run = runScript(std::string(c.keys) +
                             "{Snap hint}abc{Enter}{Snap menu}{Right}{Enter}{Snap refused}");
  EXPECT_EQ(run.count("beep"), 2);  // the "UNKNOWN" and the refused SELECT GRAPHICS
  const std::string hint = c.hint;
  EXPECT_EQ(run.text("hint", 13, c.column, static_cast<int>(hint.size())), hint);
  EXPECT_EQ(run.text("hint", 8, 1, 20), std::string(20, ' '));
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
  EXPECT_EQ(run.find("refused", 3, "►MONTHLY CALENDAR"), 10);
  // The picture list would show this entry on row 5, so its absence means the list did not open.
  EXPECT_EQ(run.find("refused", 5, "NO GRAPHICS"), 0);
}

// UNKNOWN is chosen as February's length, as the weekday of January, and as the weekday after
// February's length was answered. The first hint asks for the number of days, the other two for
// the first day.
INSTANTIATE_TEST_SUITE_P(
    Boxes, UnknownAnswer,
    ::testing::Values(
        UnknownCase{
            "{Enter}1988{Enter}{Down}{Enter}{Up}{Enter}", 1,
            "Display YEARLY CALENDAR to find out if there are 28 or 29 days. [ENTER] MENU "},
        UnknownCase{"{Enter}1987{Enter}{Enter}{Up}{Enter}", 5,
                    "Display YEARLY CALENDAR to determine first day of month. [ENTER] MENU "},
        UnknownCase{"{Enter}1988{Enter}{Down}{Enter}{Enter}{Up}{Enter}", 5,
                    "Display YEARLY CALENDAR to determine first day of month. [ENTER] MENU "}),
    test::CaseName());

// The first set-up runs to a finished page, and a second one is broken off at the weekday. The two
// beeps are the UNKNOWN and the refusal, so the finished month must not be kept as a fallback.
TEST(SetUpBoxes, UnknownAfterACompletedSetUpStillRefusesSelectGraphics) {
  const auto run =
      runScript(toMonthPage(3, 1) + "{Enter}{Enter}" +
                "{Enter}1987{Enter}{Enter}{Up}{Enter}{Enter}{Right}{Enter}{Snap menu}");
  EXPECT_EQ(run.count("beep"), 2);
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
}

// After the occasion list of any month, SELECT GRAPHICS has no month page to draw again.
TEST(SetUpBoxes, TheOccasionListLeavesNoMonthSetUp) {
  const auto run = runScript(toMonthPage(3, 1) + "{Enter}{Enter}" +
                             "{Right}{Down}{Enter}{Enter}{Esc}n{Right}{Enter}{Snap menu}");
  // The single beep is the refusal of SELECT GRAPHICS; opening and leaving the occasion list makes
  // none.
  EXPECT_EQ(run.count("beep"), 1);
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
}

}  // namespace
}  // namespace jk
