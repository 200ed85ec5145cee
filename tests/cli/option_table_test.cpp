#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands/commands.h"
#include "cli/host_kinds.h"
#include "cli/option_table.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::runJkcal;
using test::TempFolder;

// The option names a help text lists: each line of its options that begins with "  -" names
// them before its value ("  -o, --output FILE   what it does").
std::set<std::string> optionsNamed(const std::string& help) {
  std::set<std::string> names;
  std::istringstream lines(help.substr(help.find("\nOptions")));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  -", 0) != 0) continue;
    std::istringstream words(line.substr(0, line.find("   ")));
    for (std::string word; words >> word;) {
      if (word[0] != '-') break;  // the value's name
      if (word.back() == ',') word.pop_back();
      names.insert(word);
    }
  }
  return names;
}

std::string helpOf(const std::vector<std::string>& args) {
  const auto run = runJkcal(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

// Over every command and every option of jkcal --help: the command refuses the option, with one
// line that names them both and exit status 2, exactly when its own --help does not name it.
TEST(OptionTable, ACommandRefusesJustTheOptionsItsHelpDoesNotName) {
  const std::set<std::string> all = optionsNamed(helpOf({"--help"}));
  std::set<std::string> inTable;
  for (const OptionRow& row : optionTable()) {
    inTable.insert(std::string(row.name));
    if (!row.shortName.empty()) inTable.insert(std::string(row.shortName));
  }
  EXPECT_EQ(all, inTable) << "jkcal --help names every option of the table";

  const TempFolder folder("pairs");
  const std::string value = (folder / "value").string();
  for (const Command& command : commands()) {
    const std::string name(command.name);
    SCOPED_TRACE(name);
    const std::set<std::string> named = optionsNamed(helpOf({name, "--help"}));
    std::vector<std::vector<std::string>> runs;
    for (const std::string& option : all) {
      std::vector<std::string> args{name, option};
      if (!findOption(option)->value.empty()) args.push_back(value);
      // Named, no folder of the user's is made by --user-dirs.
      args.insert(args.end(), {"--data-dir", folder.string()});
      runs.push_back(args);
    }
    const auto outcomes = test::runJkcalEach(runs);
    std::size_t i = 0;
    for (const std::string& option : all) {
      const auto& run = outcomes[i++];
      const std::string refusal = "jkcal: " + name + " takes no " + option + " (";
      if (named.count(option)) {
        EXPECT_EQ(run.err.find("takes no"), std::string::npos) << option << ": " << run.err;
      } else {
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_EQ(run.err.substr(0, refusal.size()), refusal) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
      }
    }
  }
}

// A run takes the options of its row, whichever form and order they come in; the program at its
// screens is refused the commands' options as one line naming the commands that take them.
TEST(OptionTable, BothFormsAndEveryOrderParseAlike) {
  const Options spaced = parseCommandLine(
      {"--paper", "a4", "month", "1987", "3", "--design", "BELLS", "-o", "m.png", "--monday"});
  const Options joined = parseCommandLine(
      {"month", "--design=BELLS", "1987", "--output=m.png", "3", "--paper=a4", "--monday"});
  for (const Options* o : {&spaced, &joined}) {
    EXPECT_EQ(o->command, "month");
    EXPECT_EQ(o->operands, (std::vector<std::string>{"1987", "3"}));
    EXPECT_EQ(o->designs, std::vector<std::string>{"BELLS"});
    EXPECT_EQ(o->output, "m.png");
    EXPECT_EQ(o->paper, PaperSize::A4);
    EXPECT_TRUE(o->monday);
  }
  try {
    parseCommandLine({"--from", "MAR"});
    ADD_FAILURE() << "--from taken without a command";
  } catch (const UsageError& e) {
    EXPECT_STREQ(e.what(), "--from belongs to a command: calendar");
  }
  EXPECT_THROW(parseCommandLine({"--crlf=yes", "year"}), UsageError);
  EXPECT_THROW(parseCommandLine({"year", "--printer"}), UsageError);
}

// A bad value is quoted cut short, for every option that checks its value.
TEST(OptionTable, EveryRefusedValueIsQuotedCutShort) {
  const std::string huge(1000, 'z');
  int refused = 0;
  for (const OptionRow& row : optionTable()) {
    if (row.value.empty()) continue;
    const std::vector<std::string_view> takers = optionTakers(row);
    ASSERT_FALSE(takers.empty()) << row.name;
    std::vector<std::string> args;
    if (!takers[0].empty()) args.emplace_back(takers[0]);
    for (const std::string& form : {std::string(row.name) + "=" + huge, std::string(row.name)}) {
      args.push_back(form);
      if (form == row.name) args.push_back(huge);
      try {
        parseCommandLine(args);
      } catch (const UsageError& e) {
        const std::string why = e.what();
        EXPECT_LT(why.size(), 200u) << why;
        EXPECT_NE(why.find("zzz..."), std::string::npos) << why;
        ++refused;
      }
      args.resize(takers[0].empty() ? 0 : 1);
    }
  }
  EXPECT_EQ(refused, 2 * 5)
      << "--host, --paper, --terminal-graphics, --format and --lang check theirs";
}

// The rows name only runs there are, and --help's value of --host the host kinds there are.
TEST(OptionTable, RowsNameTheRunsAndHostsThereAre) {
  std::set<std::string> runs{"all", std::string(ScreensRun)};
  for (const Command& command : commands()) runs.insert(std::string(command.name));
  for (const OptionRow& row : optionTable()) {
    std::istringstream words{std::string(row.takenBy)};
    for (std::string word; words >> word;) EXPECT_EQ(runs.count(word), 1u) << row.name << word;
    EXPECT_EQ(findOption(row.name), &row);
  }
  std::string kinds;
  for (const HostKind& kind : hostKinds()) (kinds += kinds.empty() ? "" : "|") += kind.name;
  EXPECT_EQ(findOption("--host")->value, kinds);
}

// Columns of a line of UTF-8 text.
std::size_t columns(const std::string& line) {
  std::size_t count = 0;
  for (unsigned char c : line) count += (c & 0xC0) != 0x80;
  return count;
}

// In a folder deep enough that its path fills three lines, every help text stays within 80
// columns and still shows the whole path.
TEST(OptionTable, EveryHelpFitsEightyColumnsWhateverTheCurrentFolder) {
  const TempFolder top("deep");
  fs::path deep = top.path();
  for (int i = 0; i < 4; ++i) deep /= "Kalender-März-" + std::string(50, char('a' + i));
  fs::create_directories(deep);
  std::vector<std::vector<std::string>> helps{{"--help"}};
  for (const Command& command : commands()) helps.push_back({std::string(command.name), "-h"});
  for (const auto& args : helps) {
    const auto run = runJkcal(args, deep);
    SCOPED_TRACE(args[0]);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(columns(line), 80u) << line;
    std::string joined = run.out;
    for (std::size_t at; (at = joined.find("\n  ")) != std::string::npos;) joined.erase(at, 3);
    EXPECT_NE(joined.find(deep.string()), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace jk
