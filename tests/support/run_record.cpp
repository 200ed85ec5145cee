/*
 * Files a copy of a run under a hash of its inputs. The constructor must come before the run,
 * since the program may change the data folder that is hashed, and keeping comes after it, when
 * the results exist. Both do nothing unless the environment names a record folder.
 */
#include "support/run_record.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/folder_names.h"
#include "support/read_file.h"

namespace jk::test {

namespace {

const char* recordFolder() {
  const char* folder = std::getenv("JKCAL_TEST_RECORD");
  return folder && *folder ? folder : nullptr;
}

std::string fnv1a(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace

RunRecord::RunRecord(const std::string& script, const RunOptions& options,
                     const std::filesystem::path& dataDir)
    : script_(script) {
  if (!recordFolder()) return;
  // The printer's kind, not its path: a folder of the test's own is named differently each run.
  std::string inputs = script + '\1' + options.printer.substr(0, options.printer.find(':')) +
                       (options.printerDevice ? "\1dev" : "");
  // Control bytes mark off names from contents, so that text moved from one to the other changes
  // the hashed string.
  for (const std::string& name : folderNames(dataDir)) {
    inputs += '\2' + name + '\3' + readFile(dataDir / name);
  }
  key_ = fnv1a(inputs);
}

void RunRecord::keep(const HeadlessRun& run) const {
  const char* root = recordFolder();
  if (!root) return;
  std::filesystem::path folder;
  // Creation reports success only for a folder that was not there yet, so repeated inputs get the
  // suffixes -0, -1, -2 and no run overwrites another.
  for (int n = 0;; ++n) {
    folder = std::filesystem::path(root) / (key_ + "-" + std::to_string(n));
    std::error_code ec;
    if (std::filesystem::create_directories(folder, ec)) break;
  }
  std::ofstream(folder / "script.keys", std::ios::binary) << script_;
  std::ofstream(folder / "exit-status") << run.exitCode;
  std::filesystem::copy(run.outDir, folder / "out", std::filesystem::copy_options::recursive);
  std::filesystem::copy(run.dataDir, folder / "data", std::filesystem::copy_options::recursive);
}

}  // namespace jk::test
