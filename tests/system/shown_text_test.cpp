/*
 * Checks how control characters and broken UTF-8 are made visible, first by calling shownText
 * directly, then by running the built program with such bytes in its arguments. The second part
 * goes through runJkcal, which collects both output streams in one string and returns it with the
 * exit status. Each case there looks for an expected piece of text in the output, then scans it
 * for raw control bytes.
 */
#include "system/shown_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace jk {
namespace {

namespace fs = std::filesystem;

TEST(ShownText, EscapesControlsAndBrokenBytesAndKeepsTheRest) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"plain /path/Été.txt ►", "plain /path/Été.txt ►"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
      {"csi \xc2\x9b"
       "31m",
       "csi \\u009b31m"},  // a C1 control written in UTF-8
      {"raw \x9b and \xff\xc3", "raw \\x9b and \\xff\\xc3"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate is no character
      {std::string("nul\0x", 5), "nul\\x00x"},
  };
  // The message prints the escaped form, so a failure does not send the raw bytes to the terminal.
  for (const auto& c : cases) EXPECT_EQ(shownText(c.text), c.shown) << c.shown;
}

struct Outcome {
  int status = -1;
  std::string output;  // standard error, with standard output
};

// Runs the program through the shell with `arguments` as written (single-quoted where they hold
// control characters).
Outcome runJkcal(const std::string& arguments) {
  // Standard input is empty, so a run that reads it meets its end at once instead of waiting for a
  // key.
  const std::string command = std::string(JKCAL_BINARY) + " " + arguments + " 2>&1 </dev/null";
  Outcome outcome;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    outcome.output.append(buffer, n);
  }
  const int status = ::pclose(pipe);
  // An end by signal has no exit code; -1 then matches none of the expected statuses.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Hostile values on the command line come back as one line that sends nothing to the terminal.
TEST(HostileCommandLine, ValuesAreShownEscapedOnOneLine) {
  const test::TempFolder own("out");
  const fs::path out = own.path();
  own.put("print.keys", "{Down}{Enter}1987{Enter}p");
  const struct {
    std::string arguments, shown;
    int status;
  } cases[] = {
      {"--host '\x1b[2Jsdl\n'", "--host takes", 2},
      {"'--bo\ngus'", "unknown option '--bo\\ngus'", 2},
      {"--host terminal --data-dir '/none\x1b]0;title\x07'", "'/none\\x1b]0;title\\x07'", 2},
      {"--headless --keys " + out.string() + " --out " + (out / "run").string(), "is a folder", 2},
      {"--headless --keys " + (out / "print.keys").string() + " --out " + (out / "run").string() +
           " --printer 'file:/none/\x1b[31mlp0'",
       "cannot open /none/\\x1b[31mlp0", 0},
      {"year 1987 --printer 'file:" + (out / "lp\x1b[31m").string() + "'", "lp\\x1b[31m", 0},
  };
  for (const auto& c : cases) {
    const Outcome outcome = runJkcal(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.shown;
    EXPECT_NE(outcome.output.find(c.shown), std::string::npos) << outcome.output;
    // The last byte, normally the closing newline, is left out. For empty output size() - 1 wraps
    // round to npos, and substr still gives an empty string.
    for (char b : outcome.output.substr(0, outcome.output.size() - 1)) {
      EXPECT_FALSE(static_cast<unsigned char>(b) < 32 && b != '\n') << outcome.output;
    }
    // A refusal (status 2) must be a single line, so a newline inside a value would be counted
    // here. Runs that end with 0 may print more lines.
    if (c.status == 2) {
      EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1)
          << outcome.output;
    }
  }
}

}  // namespace
}  // namespace jk
