#include "platform/disk_file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/failure.h"

namespace jk {

namespace {

// A failure as the user reads it: the file's name, what could not be done and why, for example
// "MAR: cannot save: No space left on device".
[[noreturn]] void fail(std::string_view name, const std::string& what, int error) {
  throw PlatformFailure(std::string(name) + ": " + what + ": " + std::strerror(error));
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(x) != lower(y)) return false;
  }
  return true;
}

const char* folderName(const std::filesystem::path& folder) {
  return folder.empty() ? "." : folder.c_str();
}

}  // namespace

DiskFileStore::DiskFileStore(std::filesystem::path folder, FirstRead firstRead, SystemCalls* calls)
    : folder_(std::move(folder)),
      firstRead_(std::move(firstRead)),
      calls_(calls ? *calls : posix_) {}

std::filesystem::path DiskFileStore::locate(std::string_view name) {
  const std::filesystem::path exact = folder_ / std::string(name);
  std::vector<std::string> names;
  if (calls_.listFolder(folderName(folder_), names) != 0) return exact;
  std::vector<std::filesystem::path> others;
  for (const std::string& found : names) {
    if (found == name) return exact;
    if (sameIgnoringCase(found, name)) others.push_back(folder_ / found);
  }
  return others.size() == 1 ? others.front() : exact;
}

bool DiskFileStore::readFile(std::string_view name, const Take& take) {
  if (firstRead_) std::exchange(firstRead_, {})(folder_);
  const std::filesystem::path path = locate(name);
  const int fd = calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    fail(name, "cannot open", errno);
  }
  try {
    char buffer[4096];
    for (;;) {
      const ssize_t n = calls_.read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail(name, "cannot read", errno);
      if (n == 0 || !take(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
    }
  } catch (...) {
    calls_.close(fd);
    throw;
  }
  calls_.close(fd);
  return true;
}

void DiskFileStore::writeAll(int fd, std::string_view bytes, std::string_view name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = calls_.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(name, "cannot save", n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
}

// The permissions a replacement keeps: the old file's, or the usual ones for a new file.
mode_t DiskFileStore::modeFor(const std::filesystem::path& target) {
  struct stat info {};
  if (calls_.stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  return 0666;
}

// Creates the new file exclusively, so that nothing already standing under its name (a link
// planted there, another file) is ever written through. A leftover from a save that was cut off
// is a plain file of ours and is cleared away first.
int DiskFileStore::createPending(std::string_view name, const std::filesystem::path& pending,
                                 mode_t mode) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = calls_.open(pending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    const int error = errno;
    struct stat info {};
    const bool leftover = error == EEXIST && calls_.lstat(pending.c_str(), &info) == 0 &&
                          S_ISREG(info.st_mode) && calls_.unlink(pending.c_str()) == 0;
    if (error == EEXIST && !leftover) {
      throw PlatformFailure(std::string(name) + ": cannot save: " + pending.filename().string() +
                            " is in the way");
    }
    if (!leftover || attempt == 1) fail(name, "cannot save", error);
  }
  fail(name, "cannot save", EEXIST);
}

// Makes the rename itself durable; a folder that cannot be synced has still been renamed in.
void DiskFileStore::syncFolder(const std::filesystem::path& folder) {
  const int fd = calls_.open(folderName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  calls_.fsync(fd);
  calls_.close(fd);
}

std::string DiskFileStore::pendingName(std::string_view name) {
  return std::string(name) + ".NEW";
}

void DiskFileStore::writeWholeFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path target = locate(name);
  struct stat old {};
  const bool hasOld = calls_.stat(target.c_str(), &old) == 0;
  try {
    replace(name, target, bytes);
  } catch (const PlatformFailure& failure) {
    if (!hasOld) throw;
    throw PlatformFailure(std::string(failure.what()) + " (the old file is kept)");
  }
}

void DiskFileStore::replace(std::string_view name, const std::filesystem::path& target,
                            std::string_view bytes) {
  // The new file takes the old one's place by a rename, which would pass over a file the user
  // has made read-only; such a file is not ours to replace.
  if (calls_.access(target.c_str(), W_OK) != 0 && errno != ENOENT) {
    fail(name, "cannot save", errno);
  }
  const std::filesystem::path pending =
      target.parent_path() / pendingName(target.filename().string());
  const int fd = createPending(name, pending, modeFor(target));
  bool open = true;
  try {
    writeAll(fd, bytes, name);
    if (calls_.fsync(fd) != 0) fail(name, "cannot save", errno);
    open = false;
    if (calls_.close(fd) != 0) fail(name, "cannot save", errno);
  } catch (...) {
    if (open) calls_.close(fd);
    calls_.unlink(pending.c_str());
    throw;
  }
  if (calls_.rename(pending.c_str(), target.c_str()) != 0) {
    const int error = errno;
    calls_.unlink(pending.c_str());
    fail(name, "cannot save", error);
  }
  syncFolder(target.parent_path());
}

}  // namespace jk
