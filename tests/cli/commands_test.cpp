/*
 * Runs the command-line program and compares its output with what the interactive program gives
 * for the same input, so scripted key runs supply the expected result. The year and sheet tests
 * compare printer bytes, with CR LF turned into LF where the command writes text; the month tests
 * compare a PNG with a screen dump. The rest pins the list of designs and the way bad input and
 * failed writes are refused. Output files go to temporary folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "month/month_scripts.h"
#include "support/headless_run.h"
#include "support/month_file.h"
#include "support/png_pixels.h"
#include "support/read_file.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::pixelDifference;
using test::readFile;
using test::repeat;
using test::runJkcal;
using test::runScript;
using test::TempFolder;

std::string withLineFeeds(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only a CR directly before an LF goes: "a\r\n" becomes "a\n", while a CR on its own, or as
    // the last byte, stays.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

// A month file holding these entries first and empty ones after them.
TempFolder occasionFolder(const std::string& month, const std::vector<std::string>& entries) {
  TempFolder folder("data");
  folder.put(month, test::monthFileBytes(entries));
  return folder;
}

TEST(YearCommand, EqualsTheInteractivePrintoutForEveryYear) {
  constexpr int First = 1810;
  constexpr int Last = 2380;
  // One interactive run prints all 571 years, each with the same keys around its number, so the
  // jobs lie end to end in one printer stream.
  std::string keys;
  for (int year = First; year <= Last; ++year) {
    keys += "{Down}{Enter}" + std::to_string(year) + "{Enter}p";
  }
  const std::string printed = runScript(keys).printerBytes();
  std::vector<std::vector<std::string>> commands;
  for (int year = First; year <= Last; ++year) {
    commands.push_back({"year", std::to_string(year)});
    // Every tenth year runs a second time with --crlf, directly after its plain run; the loop
    // below reads the results with one running index and relies on this order.
    if (year % 10 == 0) commands.push_back({"year", std::to_string(year), "--crlf"});
  }
  const auto runs = test::runJkcalEach(commands);
  std::size_t at = 0;
  std::size_t run = 0;
  for (int year = First; year <= Last; ++year) {
    // Each printout is 66 lines.
    std::size_t end = at;
    // Walks past 66 CR LF pairs; end then stands on the first byte of the next year's job.
    for (int line = 0; line < 66; ++line) end = printed.find("\r\n", end) + 2;
    const std::string job = printed.substr(at, end - at);
    at = end;
    const auto& lf = runs[run++];
    ASSERT_EQ(lf.status, 0) << year << lf.err;
    ASSERT_EQ(lf.out, withLineFeeds(job)) << year;
    if (year % 10 == 0) {
      ASSERT_EQ(runs[run++].out, job) << year << " --crlf";
    }
  }
  // Nothing may follow the last year's 66th line.
  EXPECT_EQ(at, printed.size());
}

TEST(YearCommand, WritesTextPdfAndPrinterDestinations) {
  const TempFolder folder("out");
  const std::string crlf = runJkcal({"year", "1987", "--crlf"}).out;
  ASSERT_EQ(runJkcal({"year", "1987", "-o", (folder / "y.txt").string()}).status, 0);
  EXPECT_EQ(readFile(folder / "y.txt"), withLineFeeds(crlf));
  // The file name's ending picks the format: .pdf gives a PDF, .txt above gives text with bare
  // LFs.
  ASSERT_EQ(runJkcal({"year", "1987", "--output=" + (folder / "y.pdf").string()}).status, 0);
  EXPECT_EQ(readFile(folder / "y.pdf").substr(0, 5), "%PDF-");
  // Here the option stands before the command, and the printer file gets CR LF bytes without
  // --crlf being asked for.
  const auto printed = runJkcal({"--printer=file:" + (folder / "lpt").string(), "year", "1987"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_EQ(readFile(folder / "lpt"), crlf);
  EXPECT_NE(printed.err.find("lpt"), std::string::npos) << "says where the job went";
}

// The page the window's screen dump saves after the user set up the month, picked HEART and
// typed `typing` into the page.
std::string dumpedPage(int month, int firstWeekday, const std::string& typing) {
  // firstWeekday counts from Sunday as 1, so the callers pass 1 for March 1987 and 6 for May,
  // which begins on a Friday.
  const auto run =
      runScript(test::toMonthPage(month, firstWeekday, 14) + typing + "{Enter}{PrtSc}");
  return readFile(run.outDir / "jkcal-screen-001.png");
}

// Runs args with an output file added and returns that file's bytes, read before the temporary
// folder goes out of scope. The status check is an EXPECT because gtest's ASSERT macros need a
// function returning void.
std::string commandPage(const std::vector<std::string>& args) {
  const TempFolder folder("page");
  std::vector<std::string> all = args;
  all.insert(all.end(), {"-o", (folder / "p.png").string()});
  const auto run = runJkcal(all);
  EXPECT_EQ(run.status, 0) << run.err;
  return readFile(folder / "p.png");
}

TEST(MonthCommand, EqualsTheScreenDumpOfTheSamePage) {
  // March 1987 begins on a Sunday and has 31 days; May 1987 begins on a Friday, and its 31st
  // stands under the split line.
  EXPECT_EQ(pixelDifference(commandPage({"month", "1987", "3", "--design", "HEART"}),
                            dumpedPage(3, 1, "")),
            "");
  EXPECT_EQ(pixelDifference(commandPage({"month", "1987", "may", "--design=heart"}),
                            dumpedPage(5, 6, "")),
            "");
  // Without --design the page is expected to carry no picture. The calls in this test also show
  // that the month may be a number, a short name or a full name, in capitals or small letters.
  const std::string noPicture = readFile(
      runScript(test::toMonthPage(2, 1, 5) + "{Enter}{PrtSc}").outDir / "jkcal-screen-001.png");
  EXPECT_EQ(pixelDifference(commandPage({"month", "1987", "FEBRUARY"}), noPicture), "")
      << "a 28-day February";
}

TEST(MonthCommand, OccasionNamesStandWhereAUserTypesThemIntoTheBoxes) {
  // Just KIM and JOSE are typed into the expected page: an entry without a day, and one for the
  // 32nd, must leave no mark. The 25th falls in the fourth week, three weeks of four rows each
  // below row 7, hence the twelve steps down to row 19.
  const TempFolder data = occasionFolder("MAR", {"KIM/1", "Not a date", "JOSE/25", "LATE/32"});
  // From row 7, column 3: Home, KIM under the 1st; down to row 19 and right to column 35, the
  // box of Wednesday the 25th.
  const std::string march =
      "{Home}KIM" + repeat("{Down}", 12) + "{Home}" + repeat("{Right}", 28) + "{Left}JOSE";
  EXPECT_EQ(pixelDifference(commandPage({"month", "1987", "mar", "--design", "heart", "--occasions",
                                         "--data-dir", data.string()}),
                            dumpedPage(3, 1, march)),
            "");

  // Entries go to their boxes by day and not by their order in the file. The last name is longer
  // than the room under the split line, so the expected page holds its first seven characters.
  const TempFolder may = occasionFolder("MAY", {"JOSE/25", "KIM/1", "A NAME TOO LONG/31"});
  // The 1st is a Friday (row 7, column 58), the 25th a Monday of the fifth row (row 23,
  // column 13), the 31st under the split line (row 24, from column 5).
  const std::string typed = repeat("{Right}", 46) + "{Left}KIM" + repeat("{Down}", 16) + "{Home}" +
                            repeat("{Right}", 10) + "{Left}JOSE{Down}{Home}" +
                            repeat("{Right}", 3) + "A NAME {Up}";
  EXPECT_EQ(pixelDifference(commandPage({"--data-dir=" + may.string(), "month", "1987", "5",
                                         "--design", "HEART", "--occasions"}),
                            dumpedPage(5, 6, typed)),
            "");
}

TEST(SheetCommand, EqualsTheInteractiveSheet) {
  const TempFolder data = occasionFolder("JAN", {"Ann/1", "", std::string(45, 'L')});
  const TempFolder copy("copy");
  // The interactive run gets a copy as its data folder, so nothing it writes there can reach the
  // folder the commands read.
  fs::copy_file(data / "JAN", copy / "JAN");
  test::RunOptions options;
  options.dataDir = copy.path();
  const std::string sheet = runScript("{Right}{Down}{Enter}{Enter}{Esc}Y", options).printerBytes();
  const auto run = runJkcal({"sheet", "jan", "--data-dir", data.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // As text the sheet stops after its last line: the line feeds that eject the paper would
  // print a blank page after it (`jkcal sheet jan | lp`); --crlf keeps the printer's bytes.
  const std::string printed = withLineFeeds(sheet);
  ASSERT_GT(printed.size(), 80u);
  // After conversion the printer's bytes end in at least 80 LFs; the text output must drop that
  // run and close its last written line with a single LF.
  EXPECT_EQ(printed.substr(printed.size() - 80), std::string(80, '\n'));
  EXPECT_EQ(run.out, printed.substr(0, printed.find_last_not_of('\n') + 1) + "\n");
  EXPECT_EQ(runJkcal({"sheet", "1", "--crlf", "--data-dir", data.string()}).out, sheet);
  EXPECT_EQ(runJkcal({"sheet", "FEB", "--data-dir", data.string()}).status, 0)
      << "a month without a file prints an empty sheet";
}

TEST(DesignsCommand, ListsThePictures) {
  const auto run = runJkcal({"designs"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, 6), "BELLS\n");
  EXPECT_NE(run.out.find("\nJACK O'LANTERN\n"), std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 6), "EAGLE\n");
  // One LF per name, so 28 designs. FUTURE is not among them, and month refuses it as a --design
  // in the cases below.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 28);
  EXPECT_EQ(run.out.find("FUTURE"), std::string::npos);
}

// Each case must end with status 2, one line on standard error naming the offending part, and
// nothing on standard output. The cases share one folder, checked once after them all, so a
// partial file left there by one of them would show.
TEST(Commands, RefuseBadInputWithOneLineAndLeaveNoFileBehind) {
  const TempFolder folder("refused");
  const std::string png = (folder / "p.png").string();
  struct Case {
    std::vector<std::string> args;
    std::string named;  // what the message must name
  };
  // The last two values are 100,000 characters long; the message must show how they begin and
  // still stay below 300 bytes.
  const std::vector<Case> cases = {
      {{"year", "1809"}, "1809"},
      {{"year", "2381"}, "2381"},
      {{"year", "19.5"}, "19.5"},
      {{"year", "-1987"}, "-1987"},
      {{"year", "1987", "1988"}, "usage"},
      {{"year", "1987", "--crlf=yes"}, "--crlf"},
      {{"year", "1987", "-o", (folder / "y.doc").string()}, "y.doc"},
      {{"year", "1987", "--printer", "nowhere"}, "nowhere"},
      {{"month", "1987", "13", "-o", png}, "13"},
      {{"month", "1987", "Marc", "-o", png}, "Marc"},
      {{"month", "1987", "3", "--design", "FUTURE", "-o", png}, "FUTURE"},
      {{"month", "1987", "3", "--design", "TEAPOT", "-o", png}, "TEAPOT"},
      {{"month", "1987", "3"}, "-o"},
      {{"month", "1987", "3", "-o", (folder / "p.jpg").string()}, "p.jpg"},
      {{"month", "1987", "3", "-o", (folder / "none" / "p.png").string()}, "none"},
      {{"month", "1987", "3", "--occasions", "--data-dir", "/nonexistent", "-o", png},
       "/nonexistent"},
      {{"sheet", "smarch"}, "smarch"},
      {{"designs", "extra"}, "usage"},
      {{"year", "1987", "--bogus"}, "--bogus"},
      {{"year", "1987", "-o", ""}, "-o needs a file name"},
      {{"month", "1987", "3", "--crlf", "-o", png}, "month takes no --crlf"},
      {{"calendar", "1987", "--crlf", "-o", folder.string()}, "calendar takes no --crlf"},
      {{"designs", "--paper", "a4"}, "designs takes no --paper"},
      {{"year", std::string(100'000, '9')}, "year '99999"},
      {{"month", "1987", std::string(100'000, 'M'), "-o", png}, "month 'MMMM"},
  };
  for (const Case& c : cases) {
    const auto run = runJkcal(c.args);
    EXPECT_EQ(run.status, 2) << c.named;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.named;
    EXPECT_LT(run.err.size(), 300u) << "a value quoted is cut short";
  }
  EXPECT_EQ(folder.names(), std::vector<std::string>{});
  // The range is inclusive: 1810 and 2380 print in the first test, while 1809 and 2381 are
  // refused.
  const auto range = runJkcal({"year", "1809"});
  EXPECT_NE(range.err.find("1810 to 2380"), std::string::npos) << range.err;
}

TEST(Commands, AWriteThatFailsAtTheEndLeavesNoPartFileBehind) {
  const TempFolder folder("blocked");
  // The name is taken by a folder that is not empty, so the finished file cannot take it.
  fs::create_directories(folder / "y.txt" / "inside");
  const auto run = runJkcal({"year", "1987", "-o", (folder / "y.txt").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("y.txt"), std::string::npos) << run.err;
  // Just the blocking folder is left, so whatever the run wrote beside it before failing is gone
  // again.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"y.txt"});
  EXPECT_TRUE(fs::is_directory(folder / "y.txt" / "inside"));
}

}  // namespace
}  // namespace jk
