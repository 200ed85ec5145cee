/*
 * Writes straight to the standard output descriptor, without stdio's buffer, and turns a nonzero
 * error number into a CommandError with the system's text.
 */
#include "cli/commands/output_file.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "cli/commands/command_error.h"
#include "system/system_calls.h"

namespace jk {

void writeStandardOutput(std::string_view bytes) {
  PosixCalls calls;
  if (const int error = writeAllBytes(calls, STDOUT_FILENO, bytes)) {
    throw CommandError(std::string("cannot write standard output: ") + std::strerror(error));
  }
}

}  // namespace jk
