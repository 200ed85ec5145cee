#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

// The program itself, as built (under the sanitizers too, where a leak at the end fails the run):
// a printout to PDF ends as a normal run does.
TEST(ProgramExit, APdfPrintoutEndsWithStatusZero) {
  const test::TempFolder folder("pdf-exit");
  const fs::path dir = folder.path();
  fs::create_directories(dir / "pdf");
  folder.put("print.keys", "{Down}{Enter}1987{Enter}p");
  const std::string command = std::string(JKCAL_BINARY) + " --headless --keys " +
                              (dir / "print.keys").string() + " --out " + (dir / "run").string() +
                              " --printer pdf:" + (dir / "pdf").string() + " 2>" +
                              (dir / "err").string();
  const int status = std::system(command.c_str());
  const std::string said = folder.read("err");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
  EXPECT_TRUE(fs::exists(dir / "pdf" / "jkcal-print-001.pdf")) << said;
}

}  // namespace
}  // namespace jk
