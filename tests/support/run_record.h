#pragma once
#include <filesystem>
#include <string>

#include "support/headless_run.h"

namespace jk::test {

// With JKCAL_TEST_RECORD=DIR set, every scripted run leaves under DIR a copy of what it was given
// and what it wrote (the script, the out folder, the data folder, the exit status), filed by a
// hash of its inputs, so that the runs of two trees can be compared one by one
// (scripts/compare_runs.py). Without it, nothing is kept.
class RunRecord {
 public:
  // Takes the inputs before the run: the data folder as it stands then counts among them.
  RunRecord(const std::string& script, const RunOptions& options,
            const std::filesystem::path& dataDir);
  void keep(const HeadlessRun& run) const;

 private:
  std::string key_;
  std::string script_;
};

}  // namespace jk::test
