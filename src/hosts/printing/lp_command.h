#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace jk {

// The argument vector that hands one job to the system's spooler (`lp`), to the default queue
// when `queue` is empty. A queue name beginning with "-" would be read as an option: it is
// refused with std::invalid_argument, as is a name with control characters.
std::vector<std::string> lpArguments(std::string_view queue);

// Runs the spooler (found on PATH, no shell) with the document on its standard input and waits
// for it. Returns what it said on success (the request id); throws PlatformFailure when it cannot
// be started or refuses the job.
std::string submitToSpooler(const std::vector<std::string>& arguments, std::string_view document);

}  // namespace jk
