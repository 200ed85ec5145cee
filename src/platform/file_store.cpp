#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/failure.h"

namespace jk {

namespace {

// A failure as the user reads it: the file's name, what could not be done and why, for example
// "MAR: cannot save: No space left on device (the old file is kept)".
[[noreturn]] void fail(std::string_view name, const std::string& what, int error,
                       bool oldFileKept = false) {
  throw PlatformFailure(std::string(name) + ": " + what + ": " + std::strerror(error) +
                        (oldFileKept ? " (the old file is kept)" : ""));
}

// A save that failed: said with whether the file it was to replace is still there as it was.
[[noreturn]] void failSave(std::string_view name, const std::filesystem::path& target, int error) {
  std::error_code ec;
  fail(name, "cannot save", error, std::filesystem::exists(target, ec));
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

// Writes all the bytes; 0 when done, else the error.
int writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// The permissions a replacement keeps: the old file's, or the usual ones for a new file.
mode_t modeFor(const std::filesystem::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  return 0666;
}

// Creates the new file exclusively, so that nothing already standing under its name (a link
// planted there, another file) is ever written through. A leftover from a save that was cut off
// is a plain file of ours and is cleared away first.
// Returns the open file, or -1 with errno set.
int createPending(const std::filesystem::path& pending, mode_t mode) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    const int error = errno;
    struct stat info {};
    const bool leftover = error == EEXIST && ::lstat(pending.c_str(), &info) == 0 &&
                          S_ISREG(info.st_mode) && ::unlink(pending.c_str()) == 0;
    if (!leftover || attempt == 1) {
      errno = error;
      return -1;
    }
  }
  errno = EEXIST;
  return -1;
}

// Makes the rename itself durable; a folder that cannot be synced has still been renamed in.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileStore::FileStore(std::filesystem::path folder, FirstRead firstRead)
    : folder_(std::move(folder)), firstRead_(std::move(firstRead)) {}

FileStore::~FileStore() {
  closeAll();
}

FileStore::FileStore(FileStore&& other) noexcept
    : folder_(std::move(other.folder_)),
      firstRead_(std::move(other.firstRead_)),
      readFd_(other.readFd_),
      readName_(std::move(other.readName_)) {
  other.readFd_ = -1;
}

std::filesystem::path FileStore::locate(std::string_view name) const {
  const std::filesystem::path exact = folder_ / std::string(name);
  std::error_code error;
  std::vector<std::filesystem::path> others;
  for (std::filesystem::directory_iterator it(folder_.empty() ? "." : folder_, error), end;
       !error && it != end; it.increment(error)) {
    const std::string found = it->path().filename().string();
    if (found == name) return exact;
    if (sameIgnoringCase(found, name)) others.push_back(folder_ / found);
  }
  return others.size() == 1 ? others.front() : exact;
}

bool FileStore::openForReading(std::string_view name) {
  closeAll();
  if (firstRead_) std::exchange(firstRead_, {})(folder_);
  const std::filesystem::path path = locate(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    fail(name, "cannot open", errno);
  }
  readFd_ = fd;
  readName_ = std::string(name);
  return true;
}

std::string FileStore::readAll() {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(readName_, "cannot read", errno);
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

void FileStore::closeAll() {
  if (readFd_ >= 0) ::close(readFd_);
  readFd_ = -1;
}

std::string FileStore::pendingName(std::string_view name) {
  return std::string(name) + ".NEW";
}

void FileStore::writeWholeFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path target = locate(name);
  // The new file takes the old one's place by a rename, which would pass over a file the user
  // has made read-only; such a file is not ours to replace.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
    failSave(name, target, errno);
  }
  const std::filesystem::path pending =
      target.parent_path() / pendingName(target.filename().string());
  const int fd = createPending(pending, modeFor(target));
  if (fd < 0 && errno == EEXIST) {
    throw PlatformFailure(std::string(name) + ": cannot save: " + pending.filename().string() +
                          " is in the way (the old file is kept)");
  }
  if (fd < 0) failSave(name, target, errno);
  int error = writeAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(pending.c_str());
    failSave(name, target, error);
  }
  if (::rename(pending.c_str(), target.c_str()) != 0) {
    error = errno;
    ::unlink(pending.c_str());
    failSave(name, target, error);
  }
  syncFolder(target.parent_path());
}

}  // namespace jk
