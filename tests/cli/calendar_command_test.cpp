/*
 * Runs the jkcal command with real arguments and checks its exit status, its messages and the
 * calendars it makes. The main method is comparison: a page of a whole calendar must look the same
 * as the page the month or year command makes for the same date and options. PDF pages are
 * rendered before they are compared, PNG pages are compared by their pixels. Input and output
 * stand in temporary folders, so a test can also check that a refused command left nothing behind.
 * A refusal is expected to end with status 2 and, where it is counted, one line on standard error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/changed_environment.h"
#include "support/month_file.h"
#include "support/pdf_reader.h"
#include "support/png_pixels.h"
#include "support/read_file.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::pixelDifference;
using test::readFile;
using test::runJkcal;
using test::TempFolder;

// The picture each month carries in a calendar unless told otherwise, January first.
const std::vector<std::string> Seasonal = {
    "SNOWMAN",     "HEART",     "CLOVER", "EASTER",         "MOTHER'S DAY", "ROSE",
    "FIRECRACKER", "MOUNTAINS", "OWL",    "JACK O'LANTERN", "CABIN",        "CHRISTMAS TREE"};

// ASSERT_EQ returns from this helper only. After a failed command the calling test carries on, so
// its later checks may fail too; the first failure, with the command's own message, is the one to
// read.
void run(const std::vector<std::string>& args) {
  const auto done = runJkcal(args);
  ASSERT_EQ(done.status, 0) << done.err;
}

// The page as a viewer shows it, at a resolution that shows every screen pixel.
test::GreyPage rendered(const fs::path& pdf, int page) {
  return test::renderPdfPage(pdf, 100, page);
}

// Compares one page of the calendar with the first page of a single document, as pictures, so the
// two files may differ in their bytes. EXPECT_TRUE around the comparison keeps a failure from
// printing the pixels.
void expectSamePage(const fs::path& calendar, int page, const fs::path& single) {
  const test::GreyPage a = rendered(calendar, page);
  const test::GreyPage b = rendered(single, 1);
  ASSERT_EQ(a.width, b.width) << "page " << page;
  ASSERT_EQ(a.height, b.height) << "page " << page;
  EXPECT_TRUE(a.pixels == b.pixels) << "page " << page << " differs from " << single;
}

// A month file whose one entry is KIM/15.
const std::string KimsMonth = test::monthFileBytes({"KIM/15"});

// The tests that open PDFs use this fixture and are skipped where the tools are missing, since
// GTEST_SKIP in SetUp keeps the body from running. The PNG tests need no such tools and are plain
// TESTs.
class CalendarCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::popplerAvailable()) GTEST_SKIP() << "poppler's tools are not installed";
  }
  TempFolder folder{"calendar"};
};

TEST_F(CalendarCommand, AYearIsTheYearlyPageUprightThenTwelveLandscapeMonthPages) {
  const fs::path pdf = folder / "y.pdf";
  run({"calendar", "2027", "--design", "mar=HEART", "--paper", "letter", "-o", pdf.string()});
  const test::PdfText text = test::pdfText(pdf);
  ASSERT_EQ(text.pageWidths.size(), 13u);
  EXPECT_LT(text.pageWidths[0], text.pageHeights[0]) << "the yearly page stands upright";
  for (std::size_t i = 1; i < 13; ++i) {
    EXPECT_GT(text.pageWidths[i], text.pageHeights[i]) << "page " << i + 1 << " lies landscape";
  }

  // The yearly page comes first, so month m stands on page m + 1: March on 4, December on 13. The
  // paper is named in each command because expectSamePage also requires equal page sizes.
  run({"year", "2027", "--paper", "letter", "-o", (folder / "year.pdf").string()});
  expectSamePage(pdf, 1, folder / "year.pdf");
  run({"month", "2027", "3", "--design", "HEART", "--paper", "letter", "-o",
       (folder / "m.pdf").string()});
  expectSamePage(pdf, 4, folder / "m.pdf");
  run({"month", "2027", "12", "--design", Seasonal[11], "--paper", "letter", "-o",
       (folder / "dec.pdf").string()});
  expectSamePage(pdf, 13, folder / "dec.pdf");
}

// A PDF's bytes but for the moment it was made.
std::string withoutItsDate(std::string pdf) {
  // Cuts from the key up to, but not including, the closing bracket, so two PDFs made at different
  // moments can be compared byte for byte. A PDF without the key comes back unchanged.
  const std::size_t at = pdf.find("/CreationDate (");
  if (at != std::string::npos) pdf.erase(at, pdf.find(')', at) - at);
  return pdf;
}

// --printer gives the spooler or a PDF folder the calendar's own PDF; raw printer bytes cannot
// carry its pictures, so file:PATH is refused before anything is made.
TEST_F(CalendarCommand, APrinterGetsTheSamePdf) {
  run({"calendar", "2027", "--from", "9", "-o", (folder / "c.pdf").string()});
  const std::string pdf = readFile(folder / "c.pdf");
  const TempFolder printed("printed");
  const auto toFolder =
      runJkcal({"calendar", "2027", "--from", "9", "--printer", "pdf:" + printed.string()});
  ASSERT_EQ(toFolder.status, 0) << toFolder.err;
  const std::vector<std::string> files = printed.names();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(withoutItsDate(printed.read(files[0])) == withoutItsDate(pdf));
  EXPECT_NE(toFolder.err.find("printed the calendar (12 pages) to"), std::string::npos)
      << toFolder.err;

  // A stand-in spooler first on PATH keeps what it is given.
  const TempFolder bin("bin");
  // The script writes its standard input to the file job and answers with a request line. It needs
  // the execute permission to be started by name.
  fs::permissions(bin.put("lp", "#!/bin/sh\ncat > '" + (bin / "job").string() +
                                    "'\necho 'request id is desk-3'\n"),
                  fs::perms::owner_all);
  test::CommandRun spooled;
  {
    test::ChangedEnvironment environment;
    environment.set("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str());
    spooled = runJkcal({"calendar", "2027", "--from", "9", "--printer", "lp"});
  }
  ASSERT_EQ(spooled.status, 0) << spooled.err;
  EXPECT_TRUE(withoutItsDate(readFile(bin / "job")) == withoutItsDate(pdf));

  // Refused in turn: raw printer bytes, a printer together with an output file, and a PDF folder
  // that does not exist. The checks after the loop make sure that neither named file was created.
  for (const std::vector<std::string>& refused :
       {std::vector<std::string>{"--printer", "file:" + (folder / "lpt").string()},
        {"--printer", "pdf:" + printed.string(), "-o", (folder / "x.pdf").string()},
        {"--printer", "pdf:" + (folder / "none").string()}}) {
    std::vector<std::string> args = {"calendar", "2027"};
    args.insert(args.end(), refused.begin(), refused.end());
    const auto run = runJkcal(args);
    EXPECT_EQ(run.status, 2) << refused[1];
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  EXPECT_NE(runJkcal({"calendar", "2027", "--printer", "file:x"}).err.find("pdf:DIR or lp"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "lpt"));
  EXPECT_FALSE(fs::exists(folder / "x.pdf"));
}

// Without the yearly page, page 1 is September 2027 and page 12 is August 2028. The design given
// for August therefore has to reach a month of the following year, while September keeps its
// seasonal OWL.
TEST_F(CalendarCommand, FromAMonthRunsTwelveMonthsIntoTheNextYearWithoutTheYearlyPage) {
  const fs::path pdf = folder / "school.pdf";
  run({"calendar", "2027", "--from", "9", "--design", "aug=BALLOON", "-o", pdf.string()});
  ASSERT_EQ(test::pdfText(pdf).pageWidths.size(), 12u);
  run({"month", "2027", "9", "--design", "OWL", "-o", (folder / "sep.pdf").string()});
  expectSamePage(pdf, 1, folder / "sep.pdf");
  run({"month", "2028", "8", "--design", "BALLOON", "-o", (folder / "aug.pdf").string()});
  expectSamePage(pdf, 12, folder / "aug.pdf");
}

TEST_F(CalendarCommand, StandardOutputTakesThePdf) {
  // The starting month may be given by name as well as by number. The bytes are then stored in a
  // file, which is what the PDF reader takes.
  const auto out = runJkcal({"calendar", "2027", "--from", "dec", "-o", "-"});
  ASSERT_EQ(out.status, 0) << out.err;
  folder.put("out.pdf", out.out);
  EXPECT_EQ(test::pdfText(folder / "out.pdf").pageWidths.size(), 12u);
}

// The month page of the month command, as PNG bytes.
std::string monthPng(const TempFolder& folder, std::vector<std::string> args) {
  // The name is the same for each call, so a later page replaces the earlier one in this folder;
  // the bytes are read back before that can happen. EXPECT is used because ASSERT cannot return
  // from a function with a result.
  const fs::path png = folder / "month.png";
  args.insert(args.end(), {"-o", png.string()});
  const auto done = runJkcal(args);
  EXPECT_EQ(done.status, 0) << done.err;
  return readFile(png);
}

TEST(CalendarFolder, APngPerMonthEachWithItsSeasonalPictureUnlessChanged) {
  const TempFolder pages("pages");
  const TempFolder scratch("month");
  run({"calendar", "2027", "--from", "2", "--design", "jul=NO GRAPHICS", "--monday", "-o",
       pages.string()});
  const std::vector<std::string> names = pages.names();
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "2027-02.png");
  EXPECT_EQ(names.back(), "2028-01.png");
  for (int i = 0; i < 12; ++i) {
    // Turns the position from February into a month: i = 0 gives 2, i = 10 gives 12, and i = 11
    // wraps round to 1, the only month of 2028.
    const int month = (1 + i) % 12 + 1;
    const std::string year = month == 1 ? "2028" : "2027";
    const std::string name = names[static_cast<std::size_t>(i)];
    const std::string design = month == 7 ? "NO GRAPHICS" : Seasonal[month - 1];
    const std::string page = readFile(pages / name);
    EXPECT_EQ(pixelDifference(page, monthPng(scratch, {"month", year, std::to_string(month),
                                                       "--monday", "--design", design})),
              "")
        << name;
    // The check above would also pass if both pages lacked their picture, so the page must differ
    // from one made without a design. July asked for NO GRAPHICS and is left out.
    if (month != 7) {
      EXPECT_NE(pixelDifference(
                    page, monthPng(scratch, {"month", year, std::to_string(month), "--monday"})),
                "")
          << name << " carries a picture";
    }
  }
}

TEST(CalendarFolder, OneDesignForEveryMonthAndLaterOnesChangeEarlierOnes) {
  const TempFolder pages("pages");
  const TempFolder scratch("month");
  // A design without a month applies to all twelve, and the later Apr=heart then replaces it for
  // April alone. Neither month names nor design names depend on upper or lower case.
  run({"calendar", "2030", "--design", "owl", "--design", "Apr=heart", "-o", pages.string()});
  EXPECT_EQ(pixelDifference(readFile(pages / "2030-01.png"),
                            monthPng(scratch, {"month", "2030", "1", "--design", "OWL"})),
            "");
  EXPECT_EQ(pixelDifference(readFile(pages / "2030-04.png"),
                            monthPng(scratch, {"month", "2030", "4", "--design", "HEART"})),
            "");
}

TEST(CalendarFolder, EventsOfCalendarFilesStandOnEveryMonthAsOnTheMonthPage) {
  const TempFolder pages("pages");
  const TempFolder scratch("month");
  const std::string ics = (scratch / "dates.ics").string();
  scratch.put("dates.ics",
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
              "BEGIN:VEVENT\r\nUID:kim\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Kim\r\n"
              "DTSTART;VALUE=DATE:19900115\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
              "END:VCALENDAR\r\n");
  // The event began on 15 January 1990 and repeats yearly, so a calendar from December 2027 must
  // show it on its second page, January 2028. The comparison without the file proves that it was
  // drawn at all.
  run({"calendar", "2027", "--from", "12", "--ics", ics, "-o", pages.string()});
  const std::string january = readFile(pages / "2028-01.png");
  EXPECT_EQ(pixelDifference(january, monthPng(scratch, {"month", "2028", "1", "--design", "SNOWMAN",
                                                        "--ics", ics})),
            "");
  EXPECT_NE(
      pixelDifference(january, monthPng(scratch, {"month", "2028", "1", "--design", "SNOWMAN"})),
      "")
      << "the birthday stands on the 15th";

  const TempFolder empty("empty");
  // The calendar is opened but never ended. The command must refuse it before it writes a page, so
  // the output folder stays empty.
  scratch.put("broken.ics", "BEGIN:VCALENDAR\r\n");
  const auto broken = runJkcal(
      {"calendar", "2027", "--ics", (scratch / "broken.ics").string(), "-o", empty.string()});
  EXPECT_EQ(broken.status, 2);
  EXPECT_TRUE(fs::is_empty(empty.path()));
}

TEST(CalendarFolder, OccasionsStandOnEveryMonthAsOnTheMonthPage) {
  const TempFolder pages("pages");
  const TempFolder data("data");
  const TempFolder scratch("month");
  data.put("MAR", KimsMonth);
  data.put("NOV", KimsMonth);
  run({"calendar", "2031", "--occasions", "--data-dir", data.string(), "-o", pages.string()});
  for (const char* month : {"3", "11"}) {
    // The second character of "3" is the terminating zero, which marks a month of one digit: it
    // gets a leading 0 in the file name and the design CLOVER, while "11" gets CABIN.
    const std::string name = std::string("2031-") + (month[1] ? "" : "0") + month + ".png";
    const std::string design = month[1] ? "CABIN" : "CLOVER";
    EXPECT_EQ(pixelDifference(readFile(pages / name),
                              monthPng(scratch, {"month", "2031", month, "--design", design,
                                                 "--occasions", "--data-dir", data.string()})),
              "")
        << name;
  }
}

TEST(MonthCommand, MondayFirstAndStandardOutput) {
  const TempFolder scratch("month");
  const auto out = runJkcal({"month", "2027", "5", "--monday", "-o", "-"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, monthPng(scratch, {"month", "2027", "5", "--monday"}));
  EXPECT_NE(out.out, monthPng(scratch, {"month", "2027", "5"}));
  // Standard output has no file extension to tell the format, so PDF is asked for by name; without
  // that the output is a PNG, as above.
  const auto pdf = runJkcal({"month", "2027", "5", "-o", "-", "--format", "pdf"});
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out.substr(0, 5), "%PDF-");
}

TEST(YearCommand, MondayFirstWeeks) {
  const auto out = runJkcal({"year", "2027", "--monday"});
  ASSERT_EQ(out.status, 0) << out.err;
  std::vector<std::string> lines;
  std::string line;
  for (char c : out.out) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  ASSERT_EQ(lines.size(), 66u);
  // January and July: the names, and the first week of January 2027 from Friday to Sunday.
  EXPECT_EQ(lines[3], "      MON TUE WED THU FRI SAT SUN           MON TUE WED THU FRI SAT SUN ");
  // Lines count from 0 here. Each day takes four characters from index 6 on, so Friday's field
  // starts at 6 + 4 * 4 = 22 and the 1 stands at its right end, index 24.
  EXPECT_EQ(lines[5].substr(0, 34), "                        1   2   3 ");
  EXPECT_EQ(lines[6].substr(0, 34), "        4   5   6   7   8   9  10 ");
}

TEST(YearCommand, NoYearIsThisYearAndPdfGoesToStandardOutput) {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900. The local date is used, which near New Year can lie in another year
  // than UTC.
  const auto thisYear = runJkcal({"year", std::to_string(local.tm_year + 1900)});
  const auto noYear = runJkcal({"year"});
  ASSERT_EQ(noYear.status, 0) << noYear.err;
  EXPECT_EQ(noYear.out, thisYear.out);
  const auto pdf = runJkcal({"year", "2027", "--format", "pdf", "-o", "-"});
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out.substr(0, 5), "%PDF-");
}

// The user's folders in a folder of the test's own.
class UserDirs : public test::EnvironmentTest {
 protected:
  // Points the user's data and configuration folders into home before a command runs, so that
  // --user-dirs does not read the files of whoever runs the tests.
  void SetUp() override {
    set("XDG_DATA_HOME", (home / "data").c_str());
    set("XDG_CONFIG_HOME", (home / "config").c_str());
  }
  TempFolder home{"home"};
};

TEST_F(UserDirs, EveryCommandReadsTheUsersFilesAndWritesWhereItIsTold) {
  fs::create_directories(home / "data" / "jkcal");
  home.put("data/jkcal/MAR", KimsMonth);
  const TempFolder out("out");
  const auto month = runJkcal(
      {"month", "2027", "3", "--user-dirs", "--occasions", "-o", (out / "m.png").string()});
  ASSERT_EQ(month.status, 0) << month.err;
  const TempFolder data("data");
  data.put("MAR", KimsMonth);
  // The same month file, given through --data-dir, must lead to the same picture; that shows which
  // folder --user-dirs has read.
  EXPECT_EQ(pixelDifference(
                readFile(out / "m.png"),
                monthPng(out, {"month", "2027", "3", "--occasions", "--data-dir", data.string()})),
            "")
      << "the month file came from the user's data folder";

  const auto year = runJkcal({"year", "2027", "--user-dirs"});
  ASSERT_EQ(year.status, 0) << year.err;
  EXPECT_EQ(year.out, runJkcal({"year", "2027"}).out) << "on standard output, not printed";
  const auto sheet = runJkcal({"sheet", "mar", "--user-dirs"});
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  EXPECT_NE(sheet.out.find("KIM/15"), std::string::npos) << sheet.out;
  const auto calendar = runJkcal({"calendar", "2027", "--user-dirs", "-o", out.string()});
  ASSERT_EQ(calendar.status, 0) << calendar.err;
  EXPECT_TRUE(fs::exists(out / "2027-12.png"));
}

TEST(CalendarInput, RefusesBadInputWithOneLineAndWritesNothing) {
  const TempFolder folder("refused");
  const std::string pdf = (folder / "c.pdf").string();
  struct Case {
    std::vector<std::string> args;
    std::string named;  // what the message must name
  };
  // Some cases depend on small differences. 2380 is accepted as a year, but twelve months from
  // February reach January 2381. The empty last part of the path ends it with a slash, so it names
  // a folder, one that does not exist. Twelve PNG pages cannot go to standard output, which is why
  // that message speaks of a folder. MON=NAME belongs to the calendar command, so month refuses
  // it.
  const std::vector<Case> cases = {
      {{"calendar", "2027", "--design", "smarch=HEART", "-o", pdf}, "smarch"},
      {{"calendar", "2027", "--design", "mar=TEAPOT", "-o", pdf}, "TEAPOT"},
      {{"calendar", "2027", "--from", "13", "-o", pdf}, "13"},
      {{"calendar", "2027", "--from", "0", "-o", pdf}, "'0'"},
      {{"calendar", "2380", "--from", "2", "-o", pdf}, "2381"},
      {{"calendar", "2381", "-o", pdf}, "2381"},
      {{"calendar", "2027"}, "-o"},
      {{"calendar", "2027", "-o", (folder / "c.png").string()}, "c.png"},
      {{"calendar", "2027", "-o", (folder / "none" / "").string()}, "none"},
      {{"calendar", "2027", "-o", "-", "--format", "png"}, "folder"},
      {{"calendar", "2027", "-o", folder.string(), "--format", "pdf"}, "--format"},
      {{"calendar", "2027", "--format", "gif", "-o", pdf}, "gif"},
      {{"month", "2027", "3", "--design", "mar=HEART", "-o", pdf}, "MON=NAME"},
      {{"month", "2027", "3", "--from", "2", "-o", pdf}, "--from"},
      {{"month", "2027", "3", "--format", "pdf", "-o", pdf}, "--format"},
      {{"sheet", "3", "--monday"}, "--monday"},
      {{"year", "2027", "1"}, "usage"},
      {{"--monday"}, "--monday"},
  };
  for (const Case& c : cases) {
    const auto done = runJkcal(c.args);
    EXPECT_EQ(done.status, 2) << c.named;
    EXPECT_EQ(std::count(done.err.begin(), done.err.end(), '\n'), 1) << done.err;
    EXPECT_NE(done.err.find(c.named), std::string::npos) << done.err;
    EXPECT_EQ(done.out, "") << c.named;
  }
  // Checked once after all the cases, since they share this folder: a file left by one of them
  // would show here.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(CalendarFolder, AFolderThatCannotTakeThePagesIsRefused) {
  const TempFolder folder("blocked");
  // January's name is taken by a folder that is not empty: no page can be written.
  fs::create_directories(folder / "2027-01.png" / "inside");
  const auto done = runJkcal({"calendar", "2027", "-o", folder.string()});
  EXPECT_EQ(done.status, 2);
  EXPECT_NE(done.err.find("2027-01.png"), std::string::npos) << done.err;
  // Only the blocking folder may remain, so the other eleven months must not have been left
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  // Root may write whatever the permission bits say, so this half would prove nothing when run as
  // root.
  if (::geteuid() != 0) {
    const TempFolder locked("locked");
    fs::permissions(locked.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto refused = runJkcal({"calendar", "2027", "-o", locked.string()});
    // The permissions come back right after the run, before the checks, so that the folder does
    // not stay locked.
    fs::permissions(locked.path(), fs::perms::owner_all);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(locked.string()), std::string::npos) << refused.err;
    EXPECT_TRUE(fs::is_empty(locked.path()));
  }
}

}  // namespace
}  // namespace jk
