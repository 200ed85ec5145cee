/*
 * Saves bytes under the first free numbered name in a folder, never replacing an existing file. A
 * file that cannot be completed is removed again and the failure thrown.
 */
#include "hosts/printing/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/failure.h"

namespace jk {

namespace {

constexpr int MostFiles = 9999;

// Pads to at least three digits: 7 gives "-007" and 1000 gives "-1000".
std::string numberedName(std::string_view stem, int n, std::string_view extension) {
  char number[16];
  std::snprintf(number, sizeof number, "-%03d", n);
  return std::string(stem) + number + std::string(extension);
}

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw PlatformFailure("cannot write " + path.string() + ": " + std::strerror(error));
}

}  // namespace

std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, std::string_view bytes) {
  for (int n = 1; n <= MostFiles; ++n) {
    const std::filesystem::path path = folder / numberedName(stem, n, extension);
    // O_EXCL tests for the name and creates the file in one step, so two programs cannot both take
    // it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) fail(path, errno);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close() may overwrite errno.
    const int error = errno;
    // Closing can report a late write error, so it counts as a failure too.
    if (::close(fd) != 0 || !written) {
      ::unlink(path.c_str());
      fail(path, written ? errno : error);
    }
    return path;
  }
  throw PlatformFailure("no free file name for " + std::string(stem) + " in " + folder.string());
}

}  // namespace jk
