/*
 * Drives the yearly calendar from the main menu and back with scripted keys, then checks screen
 * snapshots, printer bytes and event counts. A script opens the calendar, enters a year and
 * presses a letter to print, display or leave. The expected text comes from expectedYearPage, so
 * screens and printer are held against the same page. Further tests cover refused and rounded
 * years, and printers that fail at once or midway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/failure.h"
#include "support/case_name.h"
#include "support/headless_run.h"
#include "year/expected_year_page.h"

namespace jk {
namespace {

using test::expectedYearPage;
using test::printedLines;
using test::runScript;

const std::string Open = "{Down}{Enter}";  // YEARLY CALENDAR in the main menu
const std::string Choice = "[P] Print     [D] Display      [M] Menu";
const std::string Prompt = "Enter year for this calendar: ";

test::RunOptions printingTo(const std::string& destination) {
  test::RunOptions options;
  options.printer = destination;
  return options;
}

// The line may have at most 80 characters: the subtraction is unsigned, so a longer one would ask
// for a huge string and throw. Page lines reach 72.
std::string padded(const std::string& line) {
  return line + std::string(80 - line.size(), ' ');
}

// Row 11 held the year screen's title, so finding it blank shows that the title is gone once the
// choice is up.
void expectChoice(const test::HeadlessRun& run, const std::string& snap) {
  EXPECT_EQ(run.text(snap, 12, 23, static_cast<int>(Choice.size())), Choice) << snap;
  EXPECT_EQ(run.row(snap, 11), std::string(80, ' ')) << snap;
  EXPECT_EQ(run.screen(snap).mode(), ScreenMode::Text) << snap;
}

void expectMenu(const test::HeadlessRun& run, const std::string& snap) {
  EXPECT_EQ(run.screen(snap).mode(), ScreenMode::Graphics) << snap;
  // The marker has to be back on this entry, since Open moves down one from here; only then can a
  // script use Open again.
  EXPECT_EQ(run.text(snap, 3, 10, 17), "►MONTHLY CALENDAR") << snap;
}

TEST(YearlyCalendar, YearScreenAndTheChoice) {
  const auto run = runScript(Open + "{Snap entry}1987{Snap typed}{Enter}{Snap choice}");
  EXPECT_EQ(run.screen("entry").mode(), ScreenMode::Text);
  EXPECT_EQ(run.text("entry", 11, 24, 32), "YEARLY CALENDAR (18O1 thru 2399)");
  EXPECT_EQ(run.text("entry", 13, 25, 30), Prompt);
  // The prompt starts at column 25 and is 30 characters long, so typing begins at column 55.
  EXPECT_EQ(run.text("typed", 13, 55, 5), "1987 ");
  expectChoice(run, "choice");
  EXPECT_EQ(run.count("beep"), 0);
}

TEST(YearlyCalendar, PrintsThe66LinesAndReturnsToTheMenu) {
  const auto run = runScript(Open + "1987{Enter}p{Snap menu}");
  const std::string page = printedLines(expectedYearPage(1987));
  EXPECT_EQ(run.printerBytes(), page);
  // The closing brace pins the whole number: without it a byte count of 300 would also be found in
  // 3000.
  const std::string job = "\"print\", \"bytes\": " + std::to_string(page.size()) + "}";
  EXPECT_NE(run.events().find(job), std::string::npos);
  EXPECT_EQ(run.count("beep"), 0);
  expectMenu(run, "menu");
}

TEST(YearlyCalendar, DisplaysThePageOnThreeScreens) {
  // Three different keys, x, Enter and the space bar, each move one screen on; the last of them
  // leads to the menu.
  const auto run = runScript(Open + "1987{Enter}D{Snap s1}x{Snap s2}{Enter}{Snap s3} {Snap menu}");
  const auto page = expectedYearPage(1987);
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(run.row("s1", r), padded(page[r - 1])) << r;
  // The heading written as a number stands one column right of line 1's year.
  for (const char* snap : {"s2", "s3"}) {
    EXPECT_EQ(run.row(snap, 1), padded(std::string(38, ' ') + "1987 ")) << snap;
    EXPECT_EQ(run.row(snap, 2), std::string(80, ' ')) << snap;
  }
  for (int r = 3; r <= 22; ++r) EXPECT_EQ(run.row("s2", r), padded(page[r + 19])) << r;
  for (int r = 3; r <= 23; ++r) EXPECT_EQ(run.row("s3", r), padded(page[r + 39])) << r;
  for (const char* snap : {"s1", "s2", "s3"}) {
    const Screen& screen = run.screen(snap);
    EXPECT_EQ(screen.cursorRow(), 25) << snap;
    EXPECT_EQ(screen.cursorColumn(), 78) << snap;
    EXPECT_FALSE(screen.cursorVisible()) << snap;
    EXPECT_EQ(run.row(snap, 24), std::string(80, ' ')) << snap;
  }
  EXPECT_EQ(run.count("beep"), 0);
  expectMenu(run, "menu");
}

TEST(YearlyCalendar, LettersActAlikeInBothCases) {
  for (const char* keys : {"p", "P"}) {
    const auto run = runScript(Open + "1987{Enter}" + keys + "{Snap menu}");
    EXPECT_EQ(run.printerBytes(), printedLines(expectedYearPage(1987))) << keys;
    expectMenu(run, "menu");
  }
  for (const char* keys : {"d", "D"}) {
    const auto run = runScript(Open + "1987{Enter}" + keys + "{Snap s1}");
    EXPECT_EQ(run.text("s1", 3, 17, 7), "JANUARY") << keys;
  }
  for (const char* keys : {"m", "M"}) {
    const auto run = runScript(Open + "1987{Enter}" + keys + "{Snap menu}");
    expectMenu(run, "menu");
    EXPECT_EQ(run.printerBytes(), "");
    EXPECT_EQ(run.count("beep"), 0);
  }
}

TEST(YearlyCalendar, OtherKeysBeepAndAskAgain) {
  for (const char* key : {"{Enter}", "1", "x", "{Esc}", "{F1}", "{Up}", " "}) {
    const auto run = runScript(Open + "1987{Enter}" + key + "{Snap again}m{Snap menu}");
    EXPECT_EQ(run.count("beep"), 1) << key;
    expectChoice(run, "again");
    expectMenu(run, "menu");
  }
}

class YearRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(YearRefused, BeepsAndAsksAgain) {
  const std::string entry = GetParam();
  const auto run = runScript(Open + entry + "{Enter}{Snap again}1987{Enter}p");
  EXPECT_EQ(run.count("beep"), 1);
  EXPECT_EQ(run.text("again", 11, 24, 32), "YEARLY CALENDAR (18O1 thru 2399)");
  EXPECT_EQ(run.row("again", 13), padded(std::string(24, ' ') + Prompt));
  EXPECT_EQ(run.printerBytes(), printedLines(expectedYearPage(1987)));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.endReason(), "script-exhausted");
}

// The limits are 1810 and 2380, and they apply to the number as typed, before rounding: 1809.9 and
// 2380.4 are refused although their nearest whole years lie in range.
INSTANTIATE_TEST_SUITE_P(OutOfRange, YearRefused,
                         ::testing::Values("1809", "2381", "1801", "2399", "", "abc", "1,987",
                                           "1809.9", "2380.4", "-1987", "1e30",
                                           "1234567890123456789012345678901234567890123",
                                           "1987e99"),
                         test::CaseName());

struct AcceptedYear {
  const char* entry;
  int year;
};

// GoogleTest finds this function through the namespace of AcceptedYear, so it has to stay in the
// same one to describe a failing case.
void PrintTo(const AcceptedYear& c, std::ostream* out) {
  *out << "\"" << c.entry << "\" is " << c.year;
}

class YearAccepted : public ::testing::TestWithParam<AcceptedYear> {};

// A fraction counts as the nearest whole year everywhere: headings, February and weekdays.
TEST_P(YearAccepted, PrintsTheWholeYearsPage) {
  const auto run = runScript(Open + GetParam().entry + "{Enter}p");
  EXPECT_EQ(run.count("beep"), 0);
  EXPECT_EQ(run.printerBytes(), printedLines(expectedYearPage(GetParam().year)));
}

// Halves go to the even year: 1987.5 becomes 1988, but 1986.5 becomes 1986 and 1810.5 becomes
// 1810. The last entry shows that leading blanks are skipped, an exponent is read and text after
// the number is ignored.
INSTANTIATE_TEST_SUITE_P(InRange, YearAccepted,
                         ::testing::Values(AcceptedYear{"1810", 1810}, AcceptedYear{"2380", 2380},
                                           AcceptedYear{"2000", 2000}, AcceptedYear{"2100", 2100},
                                           AcceptedYear{"1987.5", 1988},
                                           AcceptedYear{"1986.5", 1986},
                                           AcceptedYear{"2379.6", 2380},
                                           AcceptedYear{"1810.5", 1810},
                                           AcceptedYear{"  1.9e3x", 1900}),
                         test::CaseName());

TEST(YearlyCalendar, StartsAfreshOnEveryUse) {
  // With an ordinary year between two leap years, a February length or week line left over from
  // the page before would show.
  const auto run = runScript(Open + "2000{Enter}p" + Open + "1987{Enter}p" + Open + "2000{Enter}p");
  EXPECT_EQ(run.printerBytes(), printedLines(expectedYearPage(2000)) +
                                    printedLines(expectedYearPage(1987)) +
                                    printedLines(expectedYearPage(2000)));
}

class PrinterFails : public ::testing::TestWithParam<const char*> {};

// Nothing is lost: the choice comes back, the page still displays and prints again.
TEST_P(PrinterFails, BeepsAndBringsTheChoiceBack) {
  const auto run = runScript(Open + "1987{Enter}p{Snap again}d{Snap s1}xx{Snap s3}x{Snap menu}",
                             printingTo(GetParam()));
  EXPECT_EQ(run.count("beep"), 1);
  EXPECT_EQ(run.count("printer-failure"), 1);
  expectChoice(run, "again");
  const auto page = expectedYearPage(1987);
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(run.row("s1", r), padded(page[r - 1])) << r;
  EXPECT_EQ(run.text("s3", 3, 19, 3), "MAY");
  expectMenu(run, "menu");
  EXPECT_EQ(run.exitCode, 0);
}

// The two destinations fail at different points: /dev/full opens but refuses the bytes, while a
// file in a missing folder cannot be opened at all.
INSTANTIATE_TEST_SUITE_P(Destinations, PrinterFails,
                         ::testing::Values("file:/dev/full", "file:/nonexistent-folder/printer"),
                         test::CaseName());

TEST(YearlyCalendar, EveryTryOnAFailingPrinterBeeps) {
  const auto run = runScript(Open + "1987{Enter}p{Snap one}P{Snap two}m{Snap menu}",
                             printingTo("file:/dev/full"));
  EXPECT_EQ(run.count("beep"), 2);
  EXPECT_EQ(run.count("printer-failure"), 2);
  expectChoice(run, "one");
  expectChoice(run, "two");
  expectMenu(run, "menu");
}

// Takes everything but fails once, when the given number of lines has gone out.
class PaperOutOnce : public PrinterDevice {
 public:
  // The device is handed over to the run, so the test keeps its own share of the paper to read
  // afterwards.
  PaperOutOnce(std::shared_ptr<std::string> paper, int failAfterLines)
      : paper_(std::move(paper)), failAfterLines_(failAfterLines) {}
  void write(std::string_view bytes) override {
    // The check comes before the bytes are added, so the refused write leaves nothing on the
    // paper. failed_ is needed because lines_ still equals the limit on the next try and would
    // throw again. The equality relies on writes of one line at a time; a larger write could step
    // past the limit.
    if (!failed_ && lines_ == failAfterLines_) {
      failed_ = true;
      throw PlatformFailure("printer: out of paper");
    }
    *paper_ += bytes;
    lines_ += static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
  }
  void endJob() override {}

 private:
  std::shared_ptr<std::string> paper_;
  int failAfterLines_;
  int lines_ = 0;
  bool failed_ = false;
};

TEST(YearlyCalendar, AFailureMidwayKeepsThePrintedLinesAndATryStartsAtLineOne) {
  for (int failAfter : {0, 10, 65}) {
    auto paper = std::make_shared<std::string>();
    test::RunOptions options;
    // One device has to serve both tries, because failed_ lives in it: with a limit of 0, a fresh
    // one would fail again.
    options.printerDevice = [&] { return std::make_unique<PaperOutOnce>(paper, failAfter); };
    const auto run = runScript(Open + "1987{Enter}p{Snap again}p{Snap menu}", options);
    const auto page = expectedYearPage(1987);
    const std::vector<std::string> sent(page.begin(), page.begin() + failAfter);
    EXPECT_EQ(*paper, printedLines(sent) + printedLines(page)) << failAfter;
    EXPECT_EQ(run.count("beep"), 1) << failAfter;
    expectChoice(run, "again");
    expectMenu(run, "menu");
  }
}

}  // namespace
}  // namespace jk
