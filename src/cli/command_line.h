#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/common/options.h"
#include "system/system_calls.h"

namespace jk {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Options are --option value or --option=value, anywhere on the line, as the option table has
// them; a run is refused an option its row does not give it. Throws UsageError with a one-line
// reason.
Options parseCommandLine(const std::vector<std::string>& args);
// Every check of the options a run needs before it starts (not --help or --version); throws
// UsageError with a one-line reason. The folders are asked through `calls` (the real ones when
// none are given).
void checkCommandLine(const Options& options, SystemCalls* calls = nullptr);

}  // namespace jk
