// The whole program driven by fuzzed keys, with a printer that fails at a fuzzed write and the
// month files' system calls failing, or cut off as by a kill, at a fuzzed call. Whatever
// happens, the program ends in one of its own ways, and every month file is left whole, in the
// exact format, with nothing beside it once a next save has run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/faulty_calls.h"
#include "support/key_storm.h"
#include "support/month_file.h"
#include "system/disk_file_store.h"

namespace {

namespace fs = std::filesystem;
using jk::test::FaultyCalls;

// The data folder of every run, removed when the fuzzer ends.
struct DataFolder {
  fs::path path = fs::temp_directory_path() / ("jkcal-fuzz-" + std::to_string(::getpid()));
  ~DataFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const fs::path& folder() {
  static const DataFolder data;
  return data.path;
}

void fail(const std::string& problem) {
  std::fprintf(stderr, "%s\n", problem.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  fs::remove_all(folder());
  fs::create_directories(folder());
  std::ofstream(folder() / "JAN", std::ios::binary) << jk::test::monthFileBytes({"Ann/1"});
  std::ofstream(folder() / "MAR", std::ios::binary) << jk::test::monthFileBytes({"Smith, Jo/4"});

  // Byte 0: the file fault (none, fail with EIO, fail with ENOSPC, cut off); byte 1: at which
  // call; byte 2: at which printer write the printer fails (0: never). The rest are keys.
  static constexpr FaultyCalls::Fault Faults[] = {
      FaultyCalls::Fault::None, FaultyCalls::Fault::Fail, FaultyCalls::Fault::Fail,
      FaultyCalls::Fault::Stop};
  const FaultyCalls::Fault fault = Faults[data[0] % 4];
  FaultyCalls calls;
  calls.arm(fault, data[1] % 48 + 1, data[0] % 4 == 2 ? ENOSPC : EIO);
  std::vector<jk::Key> keys;
  for (std::size_t i = 3; i < size; ++i) keys.push_back(jk::test::keyForByte(data[i]));

  bool killed = false;
  {
    jk::DiskFileStore files(folder(), {}, &calls);
    try {
      jk::test::runProgramOnKeys(keys, files, data[2]);
    } catch (const FaultyCalls::Killed&) {
      killed = true;
    }
  }
  calls.reap();
  if (!killed) {
    const std::string problems = jk::test::monthFolderProblems(folder().string());
    if (!problems.empty()) fail(problems);
    return 0;
  }
  // Cut off: what stands is still whole, and the next save of the month succeeds and clears
  // what the cut-off one left.
  static constexpr const char* Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  jk::DiskFileStore next(folder());
  for (const auto& entry : fs::directory_iterator(folder())) {
    for (const char* month : Months) {
      if (jk::DiskFileStore::isPendingName(entry.path().filename().string(), month)) {
        next.writeWholeFile(month, jk::test::monthFileBytes({"after"}));
      }
    }
  }
  const std::string problems = jk::test::monthFolderProblems(folder().string());
  if (!problems.empty()) fail(problems);
  return 0;
}
