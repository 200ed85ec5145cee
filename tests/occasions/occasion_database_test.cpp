/*
 * Plays typed keys through the occasion list and checks what comes out: screen rows, beeps,
 * printer bytes and the month file. Most tests put a file into a temporary folder, open the month
 * from the menu, type edits, and leave with Escape, which saves the list and asks whether to
 * print. The key after {Esc} answers that question, so scripts that end in "n" save without
 * printing. Later tests put a failing disk, a second program or a broken printer in the way of
 * that path.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/faulty_calls.h"
#include "support/headless_run.h"
#include "support/read_file.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::runScript;

// From the menu to the month list: EDIT DATABASE, then the month `down` places below January.
std::string openMonth(int down = 0) {
  // openMonth(2) gives "{Right}{Down}{Enter}{Down}{Down}{Enter}" and opens March; 11 opens
  // December.
  std::string keys = "{Right}{Down}{Enter}";
  for (int i = 0; i < down; ++i) keys += "{Down}";
  return keys + "{Enter}";
}

// Writes just the entries given, without padding or escaping: a loadable month needs 80 of them,
// and a text must not contain a double quote. An empty entry still takes a line, as two quotes.
std::string fileOf(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const auto& e : entries) bytes += "\"" + e + "\"\r\n";
  return bytes;
}

// Each entry has a text of its own, so an edit that lands on the wrong number shows up in the
// comparison.
std::vector<std::string> numberedEntries() {
  std::vector<std::string> entries;
  for (int i = 1; i <= 80; ++i) entries.push_back("e" + std::to_string(i));
  return entries;
}

// An empty file name leaves the folder without a month file, and the bytes are then ignored.
test::TempFolder dataFolder(const std::string& file, const std::string& bytes) {
  test::TempFolder folder("data");
  if (!file.empty()) folder.put(file, bytes);
  return folder;
}

TEST(OccasionDatabase, ListScreenShowsEveryEntryInItsColumnAndCutsLongOnes) {
  auto entries = numberedEntries();
  entries[0] = "Birthday/12";
  entries[9] = std::string(20, 'T');   // text from column 6: 14 cells before item 30
  entries[20] = std::string(30, 'U');  // text from column 25: 15 cells
  entries[60] = std::string(30, 'V');  // fourth column: up to column 80
  entries[79] = std::string(30, 'W');  // bottom right: must not scroll the screen
  const auto data = dataFolder("MAR", fileOf(entries));
  const auto run = runScript(openMonth(2) + "{Snap list}", {data.path(), ""});
  EXPECT_EQ(run.row("list", 1),
            "   MARCH OCCASION LIST     (File Numbers at left do not relate to dates)" +
                std::string(8, ' '));
  EXPECT_EQ(run.row("list", 2),
            "    OCCASION/DAY        OCCASION/DAY        OCCASION/DAY        OCCASION/DAY    ");
  EXPECT_EQ(run.row("list", 3), std::string(79, '=') + " ");
  EXPECT_EQ(run.row("list", 24), std::string(79, '=') + " ");
  EXPECT_EQ(run.row("list", 25),
            "    [E] Edit                     [D] Delete                 [ESC] Quit          ");
  // Entries run down the screen, twenty to a column: number n stands in row 4 + (n - 1) % 20. So
  // 1, 21, 41 and 61 share row 4, 10 is in row 13, and 20 and 80 are in row 23. The label " 21 )"
  // fills columns 20 to 24 and leaves 15 cells before the label of 41 begins at column 40; 61 has
  // 16 cells, columns 65 to 80.
  EXPECT_EQ(run.row("list", 4), " 1 )Birthday/12     21 )" + std::string(15, 'U') + " 41 )e41" +
                                    std::string(12, ' ') + " 61 )" + std::string(16, 'V'));
  EXPECT_EQ(run.text("list", 13, 1, 20), " 10 )" + std::string(14, 'T') + " ");
  EXPECT_EQ(run.row("list", 23), " 20 )e20" + std::string(11, ' ') + " 40 )e40" +
                                     std::string(12, ' ') + " 60 )e60" + std::string(12, ' ') +
                                     " 80 )" + std::string(16, 'W'));
}

struct EditCase {
  const char* name;
  const char* keys;  // typed on the list screen
  int beeps;
  std::vector<std::pair<int, std::string>> changed;  // entry number and what it holds after
};

void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

// Each case starts from a full month. Entries missing from `changed` must keep their text, so a
// refused input that altered something is caught as well.
class OccasionEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(OccasionEditing, RefusesWithABeepAndKeepsWhatIsAccepted) {
  const EditCase& c = GetParam();
  const auto data = dataFolder("JAN", fileOf(numberedEntries()));
  // The keys of a case must end back on the list screen, or {Esc} would reach an open prompt. The
  // snapshot comes before it, so the command line in row 25 shows that the last prompt was closed.
  const auto run = runScript(openMonth() + c.keys + "{Snap list}{Esc}n", {data.path(), ""});
  EXPECT_EQ(run.count("beep"), c.beeps);
  auto expected = numberedEntries();
  // Entry numbers start at 1, vector positions at 0.
  for (const auto& [number, text] : c.changed)
    expected[static_cast<std::size_t>(number - 1)] = text;
  EXPECT_EQ(readFile(data / "JAN"), fileOf(expected));
  EXPECT_EQ(run.row("list", 25),
            "    [E] Edit                     [D] Delete                 [ESC] Quit          ");
}

// The range check comes before rounding: 80.4 and 0.6 are refused although they would round to 80
// and 1, while 79.6 passes and becomes 80. With 0, 81, "abc" and the empty input that makes six
// beeps. Halves go to the even neighbour, so 2.5 edits entry 2 and 7.5 deletes entry 8. After a
// refusal the same prompt takes the next input. In "e1e40" the first e is the command and 1e40 the
// number. Days are looser than numbers: "soon", -2 and 4.5 are kept as typed, but 32, 1e40 and an
// empty day are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, OccasionEditing,
    ::testing::Values(
        EditCase{
            "EntryNumbersComparedAsTypedThenRounded",
            "e0{Enter}81{Enter}80.4{Enter}0.6{Enter}abc{Enter}{Enter}79.6{Enter}Ann{Enter}5{Enter}",
            6,
            {{80, "Ann/5"}}},
        EditCase{"HalfRoundsToEven", "e2.5{Enter}Bo{Enter}1{Enter}", 0, {{2, "Bo/1"}}},
        EditCase{"NumberTooLargeIsRefused",
                 "e1e40{Enter}1{Enter}A{Enter}1e40{Enter}2{Enter}",
                 2,
                 {{1, "A/2"}}},
        EditCase{"NameOfTwelveRefusedElevenTaken",
                 "e1{Enter}ABCDEFGHIJKL{Enter}ABCDEFGHIJK{Enter}7{Enter}",
                 1,
                 {{1, "ABCDEFGHIJK/7"}}},
        EditCase{
            "BlanksAroundANameCount", "e1{Enter}  Sue  {Enter} 4{Enter}", 0, {{1, "  Sue  / 4"}}},
        EditCase{"EmptyDayAnd32Refused31Taken",
                 "e2{Enter}Bo{Enter}{Enter}32{Enter}31{Enter}",
                 2,
                 {{2, "Bo/31"}}},
        EditCase{
            "WordsFractionsAndNegativesAreDays",
            "e3{Enter}Cy{Enter}soon{Enter}e4{Enter}Di{Enter}-2{Enter}e5{Enter}Ed{Enter}4.5{Enter}",
            0,
            {{3, "Cy/soon"}, {4, "Di/-2"}, {5, "Ed/4.5"}}},
        EditCase{"DoubleQuotesRefused",
                 "e4{Enter}A\"B{Enter}AB{Enter}1\"{Enter}1{Enter}",
                 2,
                 {{4, "AB/1"}}},
        EditCase{"EmptyNameEmptiesTheEntry", "e6{Enter}{Enter}", 0, {{6, ""}}},
        EditCase{"DeleteByNumber", "d0{Enter}81{Enter}7.5{Enter}D1{Enter}", 2, {{8, ""}, {1, ""}}},
        EditCase{"OtherKeysOnlyBeep", "x{F1}{Enter} ", 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit applies to the whole entry, not to the day alone: 11 characters of name, the slash and
// 243 of day make 255, which is taken, while 244 would make 256 and beeps. The name survives the
// refusal, so only the day is typed again.
TEST(OccasionDatabase, DayTextMayNotMakeAnEntryTooLongToReadBack) {
  const auto data = dataFolder("JAN", fileOf(numberedEntries()));
  const std::string name(11, 'N');
  const auto run = runScript(openMonth() + "e1{Enter}" + name + "{Enter}" + std::string(244, 'x') +
                                 "{Enter}" + std::string(243, 'x') + "{Enter}{Esc}n",
                             {data.path(), ""});
  EXPECT_EQ(run.count("beep"), 1);
  auto expected = numberedEntries();
  expected[0] = name + "/" + std::string(243, 'x');
  EXPECT_EQ(readFile(data / "JAN"), fileOf(expected));
}

// The script stops inside the prompt. The name typed just before is part of its text, and the last
// of the 34 cells is the digit typed so far.
TEST(OccasionDatabase, DayPromptNamesTheOccasion) {
  const auto run = runScript(openMonth() + "e1{Enter}Birthday{Enter}1{Snap day}");
  EXPECT_EQ(run.text("day", 25, 1, 34), "Enter day of month for Birthday: 1");
}

// Leaving the list writes the file even when nothing was edited: 80 empty entries, not an empty
// file. The screen is already back in graphics mode when the print question appears.
TEST(OccasionDatabase, MissingFileStartsEmptyAndEscapeWritesIt) {
  const auto run = runScript(openMonth(11) + "{Snap list}{Esc}{Snap question}n{Snap menu}");
  EXPECT_EQ(run.text("list", 1, 1, 25), "   DECEMBER OCCASION LIST");
  EXPECT_EQ(run.text("list", 4, 1, 20), " 1 )                ");
  EXPECT_EQ(readFile(run.dataDir / "DEC"), fileOf(std::vector<std::string>(80)));
  EXPECT_EQ(run.text("question", 12, 20, 42), "DO YOU WANT DATABASE SHEET PRINTED ? (Y/N)");
  EXPECT_EQ(run.screen("question").mode(), ScreenMode::Graphics);
  EXPECT_EQ(run.count("print"), 0);
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
  EXPECT_EQ(run.screen("menu").mode(), ScreenMode::Graphics);
}

TEST(OccasionDatabase, UnchangedListSavesTheSameBytes) {
  // These texts could trip a loader: one has a comma inside the quotes, the other a name of 25
  // characters, more than the 11 that can be typed. Both must survive loading and saving, so the
  // typing limit does not apply to what a file already holds.
  auto entries = std::vector<std::string>(80);
  entries[3] = "Smith, Jo/4";
  entries[10] = "A very long occasion text/1";
  const auto data = dataFolder("APR", fileOf(entries));
  const auto run = runScript(openMonth(3) + "{Snap list}{Esc}n", {data.path(), ""});
  EXPECT_EQ(run.text("list", 7, 1, 15), " 4 )Smith, Jo/4");
  EXPECT_EQ(readFile(data / "APR"), fileOf(entries));
}

TEST(OccasionDatabase, BrokenFileEndsOnTheErrorScreenAndStaysUntouched) {
  // All 80 lines are present here, but the byte 0x1A, the DOS end-of-file mark, stands after the
  // fortieth. The other case is simply one entry short. Both must be refused without being
  // rewritten.
  const std::string broken =
      fileOf(std::vector<std::string>(40)) + "\x1a" + fileOf(std::vector<std::string>(40));
  for (const std::string& bytes : {fileOf(std::vector<std::string>(79)), broken}) {
    const auto data = dataFolder("JAN", bytes);
    const auto run2 = runScript(openMonth() + "{Enter}", {data.path(), ""});
    EXPECT_EQ(run2.exitCode, 1);
    EXPECT_EQ(run2.endReason(), "error-screen");
    EXPECT_EQ(readFile(data / "JAN"), bytes);
  }
}

TEST(OccasionDatabase, FileUnderAnotherCaseIsUsedAndSavedBackUnderItsName) {
  auto entries = numberedEntries();
  const auto data = dataFolder("feb", fileOf(entries));
  // Deleting entry 1 makes the saved bytes differ from the loaded ones, which proves that the save
  // went to "feb" and did not create a second file.
  const auto run = runScript(openMonth(1) + "{Snap list}d1{Enter}{Esc}n", {data.path(), ""});
  EXPECT_EQ(run.text("list", 4, 1, 8), " 1 )e1  ");
  entries[0] = "";
  EXPECT_EQ(readFile(data / "feb"), fileOf(entries));
  EXPECT_FALSE(fs::exists(data / "FEB"));
}

TEST(OccasionDatabase, FailedSaveEndsOnTheErrorScreenAndKeepsTheOldFile) {
  const std::string old = fileOf(numberedEntries());
  const auto data = dataFolder("JAN", old);
  test::FaultyCalls calls;  // the disk is full
  // The fault is tied to write calls, so loading the list still works and the trouble starts with
  // the save.
  calls.arm(test::FaultyCalls::Fault::Fail, 1, ENOSPC, test::FaultyCalls::Call::Write);
  const auto run = runScript(openMonth() + "d1{Enter}{Esc}n{Enter}", {data.path(), "", {}, &calls});
  EXPECT_EQ(run.endReason(), "error-screen");
  EXPECT_EQ(readFile(data / "JAN"), old);
}

// Another program saves January while this one has the list open: its file, written as this
// program's save is about to take the folder's lock.
struct OtherProgramSaves {
  // The watcher captures `this`, so the object must stay in place and outlive the run that uses
  // `calls`. It writes on the first Flock call only: `saved` stops later locks from writing the
  // file again, and tells the test that the clash took place. The ofstream does not go through
  // `calls`, so the write cannot trigger the watcher.
  explicit OtherProgramSaves(const fs::path& folder, std::string bytes) {
    calls.setWatcher([this, folder, bytes = std::move(bytes)](test::FaultyCalls::Call call) {
      if (call != test::FaultyCalls::Call::Flock || saved) return;
      saved = true;
      std::ofstream(folder / "JAN", std::ios::binary) << bytes;
    });
  }
  test::FaultyCalls calls;
  bool saved = false;
};

TEST(OccasionDatabase, SaveKeepsWhatAnotherProgramSavedMeanwhile) {
  const auto data =
      dataFolder("JAN", fileOf({"Ann/3", "Bob/4"}) + fileOf(std::vector<std::string>(78)));
  auto theirs = std::vector<std::string>(80);
  theirs[0] = "Dee/6";  // they changed entry 1, as this program does
  theirs[1] = "Bob/4";
  theirs[2] = "Eve/7";  // and added one
  OtherProgramSaves other(data.path(), fileOf(theirs));
  const auto run = runScript(openMonth() +
                                 "e1{Enter}Cy{Enter}5{Enter}e80{Enter}Zed{Enter}9{Enter}"
                                 "{Esc}n",
                             {data.path(), "", {}, &other.calls});
  // If the lock was never reached, no second save happened and the comparison below would say
  // nothing about merging.
  ASSERT_TRUE(other.saved);
  // Entry 1 was changed on both sides: "Cy/5" wins there and "Dee/6" moves to 4, the first free
  // place after Bob and Eve. "Zed/9" was typed into 80, which they left empty, so it stays put.
  auto merged = theirs;
  merged[0] = "Cy/5";
  merged[3] = "Dee/6";
  merged[79] = "Zed/9";
  EXPECT_EQ(readFile(data / "JAN"), fileOf(merged));
  EXPECT_EQ(run.endReason(), "script-exhausted");
}

// With all 80 entries in use the displaced "Dee/6" has nowhere to go. The file then equals this
// program's list, and the loss must be reported by name.
TEST(OccasionDatabase, AFullMonthNamesTheOtherProgramsEntryItCannotKeep) {
  const auto data = dataFolder("JAN", fileOf(numberedEntries()));
  auto theirs = numberedEntries();
  theirs[0] = "Dee/6";
  OtherProgramSaves other(data.path(), fileOf(theirs));
  const auto run = runScript(openMonth() + "e1{Enter}Cy{Enter}5{Enter}{Esc}n",
                             {data.path(), "", {}, &other.calls});
  auto mine = numberedEntries();
  mine[0] = "Cy/5";
  EXPECT_EQ(readFile(data / "JAN"), fileOf(mine));
  EXPECT_NE(
      run.events().find("JAN is full: Dee/6, saved by another program meanwhile, is not kept"),
      std::string::npos)
      << run.events();
}

// Each of the 40 lines pairs entry n with entry n + 40. The left text is padded to 39 characters,
// as is its heading (12 + 27), while an empty right entry adds nothing.
std::string emptySheet() {
  std::string sheet = "\n\n\n\r\nJANUARY OCCASION LIST FOR J&K CALENDAR\r\n \r\n";
  sheet += "Occasion/Day" + std::string(27, ' ') + "Occasion/Day\r\n";
  sheet += std::string(79, '=') + "\r\n";
  for (int i = 0; i < 40; ++i) sheet += std::string(39, ' ') + "\r\n";
  return sheet + std::string(82, '\n') + "\r\n";
}

TEST(OccasionSheet, EmptyListPrintsTheSheetByteForByte) {
  const auto run = runScript(openMonth() + "{Esc}Y{Snap menu}");
  EXPECT_EQ(run.printerBytes(), emptySheet());
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
}

// Entries 1 and 41 share a line: "Ann/1" and 34 blanks make the 39 columns before "Bo/2". Entry 2
// has 45 characters and overruns them, so its line ends there and entry 42 follows on the next
// one, still starting at column 40.
TEST(OccasionSheet, EntriesStandInTwoColumnsAndALongOnePushesItsPartnerDown) {
  auto entries = std::vector<std::string>(80);
  entries[0] = "Ann/1";
  entries[40] = "Bo/2";
  entries[1] = std::string(45, 'L');
  entries[41] = "Cy/3";
  const auto data = dataFolder("JAN", fileOf(entries));
  const auto run = runScript(openMonth() + "{Esc}y", {data.path(), ""});
  const std::string bytes = run.printerBytes();
  EXPECT_NE(bytes.find("\r\nAnn/1" + std::string(34, ' ') + "Bo/2\r\n" + std::string(45, 'L') +
                       "\r\n" + std::string(39, ' ') + "Cy/3\r\n"),
            std::string::npos);
}

// Any other key counts as a no and leads straight back to the menu, without a beep or a second
// question.
TEST(OccasionSheet, OnlyYesPrints) {
  for (const char* key : {"n", "N", "{Enter}", "{F1}", "q"}) {
    const auto run = runScript(openMonth() + "{Esc}" + key + "{Snap menu}");
    EXPECT_EQ(run.printerBytes(), "") << key;
    EXPECT_EQ(run.count("beep"), 0) << key;
    EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10) << key;
  }
}

// The printer file cannot be opened because its folder does not exist. The edit must be in the
// month file all the same, so a printing failure costs no typed work.
TEST(OccasionSheet, PrinterFailureEndsOnTheErrorScreenWithTheListSaved) {
  const auto data = dataFolder("", "");
  const auto run = runScript(openMonth() + "e1{Enter}Ann{Enter}3{Enter}{Esc}y{Enter}",
                             {data.path(), "file:/nonexistent-folder/printer.prn"});
  EXPECT_EQ(run.endReason(), "error-screen");
  EXPECT_EQ(run.exitCode, 1);
  auto entries = std::vector<std::string>(80);
  entries[0] = "Ann/3";
  EXPECT_EQ(readFile(data / "JAN"), fileOf(entries));
}

}  // namespace
}  // namespace jk
