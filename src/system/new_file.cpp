#include "system/new_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/failure.h"
#include "system/system_calls.h"

namespace jk {

namespace {

constexpr int MostFiles = 9999;

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw PlatformFailure("cannot write " + path.string() + ": " + std::strerror(error));
}

}  // namespace

std::string numberedFileName(std::string_view stem, int n, std::string_view extension) {
  char number[16];
  std::snprintf(number, sizeof number, "-%03d", n);
  return std::string(stem) + number + std::string(extension);
}

std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, std::string_view bytes,
                                   SystemCalls* systemCalls) {
  PosixCalls posixCalls;
  SystemCalls& calls = systemCalls ? *systemCalls : posixCalls;
  for (int n = 1; n <= MostFiles; ++n) {
    const std::filesystem::path path = folder / numberedFileName(stem, n, extension);
    const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) fail(path, errno);
    const int writeError = writeAllBytes(calls, fd, bytes);
    const bool written = writeError == 0 && calls.fsync(fd) == 0;
    const int error = writeError != 0 ? writeError : errno;
    if (calls.close(fd) != 0 || !written) {
      calls.unlink(path.c_str());
      fail(path, written ? errno : error);
    }
    return path;
  }
  throw PlatformFailure("no free file name for " + std::string(stem) + " in " + folder.string());
}

}  // namespace jk
