#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "printing/destination_wait.h"

namespace jk {

// The argument vector that hands one job to the system's spooler (`lp`), to the default queue
// when `queue` is empty. A queue name beginning with "-" would be read as an option: it is
// refused with std::invalid_argument, as is a name with control characters.
std::vector<std::string> lpArguments(std::string_view queue);

// Runs the spooler (found on PATH, no shell) with the document on its standard input and waits
// for it, running `hook` meanwhile. Returns what it said on success (the request id); throws
// PlatformFailure when it cannot be started, refuses the job, or takes no data and gives no
// answer for `patience` (then it is ended, with anything it started).
std::string submitToSpooler(const std::vector<std::string>& arguments, std::string_view document,
                            const PrinterWaitHook& hook,
                            std::chrono::milliseconds patience = DestinationWait::NoAnswerLimit);

}  // namespace jk
