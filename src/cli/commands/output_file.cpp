#include "cli/commands/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/commands/command_error.h"
#include "system/sigpipe_held.h"
#include "system/standard_error.h"
#include "system/system_calls.h"

namespace jk {

namespace {

// A reader that has gone shows as EPIPE, said as any other output failure is.
int writeOut(std::string_view bytes) {
  const SigpipeHeld held;
  PosixCalls calls;
  return writeAllBytes(calls, STDOUT_FILENO, bytes);
}

std::string why(int error) {
  // A closed standard output is kept open read-only from the start (prepareProcess).
  return error == EBADF ? "it is closed" : std::strerror(error);
}

}  // namespace

void writeStandardOutput(std::string_view bytes) {
  if (const int error = writeOut(bytes)) {
    throw CommandError("cannot write standard output: " + why(error));
  }
}

void writeReport(std::string_view report) {
  if (const int error = writeOut(report)) {
    sayOnStandardError("done, but its report cannot be written to standard output: " + why(error));
  }
}

}  // namespace jk
