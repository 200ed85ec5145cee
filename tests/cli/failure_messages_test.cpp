#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/faulty_calls.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

// The texts of the run's "message" events, in order.
std::vector<std::string> messages(const test::HeadlessRun& run) {
  std::vector<std::string> texts;
  std::istringstream lines(run.events());
  std::string line;
  const std::string key = "\"text\": \"";
  while (std::getline(lines, line)) {
    if (line.find("\"event\": \"message\"") == std::string::npos) continue;
    std::string text;
    for (std::size_t i = line.find(key) + key.size(); i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\') ++i;
      text += line[i];
    }
    texts.push_back(text);
  }
  return texts;
}

test::TempFolder folderWith(const std::string& name, const std::string& file,
                            const std::string& bytes) {
  test::TempFolder folder(name);
  if (!file.empty()) folder.put(file, bytes);
  return folder;
}

std::string entries(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += "\"e" + std::to_string(i) + "\"\r\n";
  return bytes;
}

const std::string OpenJanuary = "{Right}{Down}{Enter}{Enter}";  // EDIT DATABASE, JANUARY
const std::string PrintYear = "{Down}{Enter}1987{Enter}p";      // YEARLY CALENDAR, print

struct Cause {
  const char* name;
  const char* file;  // in the data folder, with `bytes`
  std::string bytes;
  const char* printer;
  std::string keys;
  std::string message;  // the whole message, or its beginning when `ending` is given
  const char* ending;
  const char* endReason;
  SystemCalls* calls = nullptr;  // the data folder's, when not the system's
};

// Every failure names its cause at the moment it happens (before the error screen's beep), and
// where a job or a dump went is said as it goes.
TEST(FailureMessages, NameTheCauseAsItHappens) {
  test::FaultyCalls fullDisk;
  fullDisk.arm(test::FaultyCalls::Fault::Fail, 1, ENOSPC, test::FaultyCalls::Call::Write);
  const Cause causes[] = {
      {"short-file", "JAN", entries(10), "", OpenJanuary + "{Enter}",
       "JAN: the file ends before entry 11", nullptr, "error-screen"},
      {"save-disk-full", nullptr, "", "", OpenJanuary + "d1{Enter}{Esc}n{Enter}",
       "JAN: cannot save: No space left on device", nullptr, "error-screen", &fullDisk},
      {"sheet-printer", nullptr, "", "file:/nonexistent-folder/printer.prn",
       OpenJanuary + "{Esc}y{Enter}",
       "cannot open /nonexistent-folder/printer.prn: No such file or directory", nullptr,
       "error-screen"},
      {"year-printer", nullptr, "", "file:/nonexistent-folder/printer.prn", PrintYear + "mq",
       "cannot open /nonexistent-folder/printer.prn: No such file or directory", nullptr, "quit"},
      {"year-printed", nullptr, "", "", PrintYear + "q", "printed ", "/printer.prn", "quit"},
      {"dump", nullptr, "", "", "{PrtSc}q", "screen saved as ", "/jkcal-screen-001.png", "quit"},
  };
  for (const Cause& c : causes) {
    SCOPED_TRACE(c.name);
    const test::TempFolder data = folderWith(c.name, "", "");
    if (c.file) {
      const fs::path file = data / c.file;
      fs::create_directories(file.parent_path());
      if (file.filename() != "x") data.put(c.file, c.bytes);
    }
    test::RunOptions options;
    options.dataDir = data.path();
    options.printer = c.printer;
    options.calls = c.calls;
    const auto run = test::runScript(c.keys, options);
    const auto said = messages(run);
    ASSERT_EQ(said.size(), 1u) << run.events();
    if (c.ending) {
      EXPECT_EQ(said[0].rfind(c.message, 0), 0u) << said[0];
      EXPECT_TRUE(said[0].ends_with(c.ending)) << said[0];
    } else {
      EXPECT_TRUE(said[0].starts_with(c.message)) << said[0];
    }
    EXPECT_EQ(run.endReason(), c.endReason);
    if (run.count("beep") > 0) {
      EXPECT_LT(run.events().find("\"message\""), run.events().find("\"beep\""));
    }
  }
}

// Standard error of the command run on the keys with these options.
std::string standardError(const test::TempFolder& folder, const std::string& keys,
                          const std::string& options, int expectedStatus) {
  folder.put("keys", keys);
  const std::string command = std::string(JKCAL_BINARY) + " --headless --keys " +
                              (folder / "keys").string() + " --out " + (folder / "out").string() +
                              " --data-dir " + folder.string() + " " + options + " 2>&1 >/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "cannot run " + command;
  std::string err;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) err += buffer;
  EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), expectedStatus) << err;
  return err;
}

// The command says the cause on standard error, ready for a user to act on: the month file by
// its name, the printer by its path.
TEST(FailureMessages, GoToStandardError) {
  const test::TempFolder data = folderWith("stderr", "JAN", entries(10));
  EXPECT_THAT(standardError(data, OpenJanuary + "{Enter}", "", 1),
              ::testing::HasSubstr("jkcal: JAN: the file ends before entry 11\n"));
  const test::TempFolder printing("printing");
  const std::string printer = (printing / "none" / "printer.prn").string();
  EXPECT_THAT(
      standardError(printing, PrintYear + "mq", "--printer file:" + printer, 0),
      ::testing::HasSubstr("jkcal: cannot open " + printer + ": No such file or directory\n"));
}

}  // namespace
}  // namespace jk
