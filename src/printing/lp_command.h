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

// The job id in a spooler's reply ("request id is PDFA4-1 (1 file(s))"), or empty.
std::string spoolerJobId(std::string_view said);

// Runs the spooler (found on PATH, no shell, in the C locale) with the document on its standard
// input and waits for it, running `hook` meanwhile. Returns the first line of what it said on
// success (of the first 4 KiB: the rest is dropped); throws PlatformFailure when it cannot be
// started, refuses the job, or takes no data and gives no answer for `patience` (then it is
// ended, with anything it started). The spooler dies with the thread that started it, so this
// is called from the program's main thread.
std::string submitToSpooler(const std::vector<std::string>& arguments, std::string_view document,
                            const PrinterWaitHook& hook,
                            std::chrono::milliseconds patience = DestinationWait::NoAnswerLimit);

}  // namespace jk
