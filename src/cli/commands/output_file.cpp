#include "cli/commands/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/commands/command_error.h"
#include "system/system_calls.h"

namespace jk {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw CommandError("cannot write " + path.string() + ": " + std::strerror(error));
}

}  // namespace

void writeOutputFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string pending = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pending.data());
  if (fd < 0) fail(path, errno);
  // A new file gets the permissions any new file of the user gets.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  PosixCalls calls;
  const int writeError = writeAllBytes(calls, fd, bytes);
  const bool written = writeError == 0 && ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
  int error = writeError != 0 ? writeError : errno;
  const bool closed = ::close(fd) == 0;
  if (written && !closed) error = errno;
  if (!written || !closed || ::rename(pending.c_str(), path.c_str()) != 0) {
    if (written && closed) error = errno;
    ::unlink(pending.c_str());
    fail(path, error);
  }
}

void writeStandardOutput(std::string_view bytes) {
  PosixCalls calls;
  if (const int error = writeAllBytes(calls, STDOUT_FILENO, bytes)) {
    throw CommandError(std::string("cannot write standard output: ") + std::strerror(error));
  }
}

}  // namespace jk
