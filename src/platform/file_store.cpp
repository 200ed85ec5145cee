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

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw PlatformFailure(what + " " + path.string() + ": " + std::strerror(error));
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

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("cannot write", path, n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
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
int createPending(const std::filesystem::path& pending, mode_t mode) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    const int error = errno;
    struct stat info {};
    const bool leftover = error == EEXIST && ::lstat(pending.c_str(), &info) == 0 &&
                          S_ISREG(info.st_mode) && ::unlink(pending.c_str()) == 0;
    if (!leftover || attempt == 1) fail("cannot create", pending, error);
  }
  fail("cannot create", pending, EEXIST);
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
      readPath_(std::move(other.readPath_)) {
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
    fail("cannot open", path, errno);
  }
  readFd_ = fd;
  readPath_ = path;
  return true;
}

std::string FileStore::readAll() {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("cannot read", readPath_, errno);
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
    fail("cannot write", target, errno);
  }
  const std::filesystem::path pending =
      target.parent_path() / pendingName(target.filename().string());
  const int fd = createPending(pending, modeFor(target));
  bool open = true;
  try {
    writeAll(fd, bytes, pending);
    if (::fsync(fd) != 0) fail("cannot write", pending, errno);
    open = false;
    if (::close(fd) != 0) fail("cannot write", pending, errno);
  } catch (...) {
    if (open) ::close(fd);
    ::unlink(pending.c_str());
    throw;
  }
  if (::rename(pending.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(pending.c_str());
    fail("cannot replace", target, error);
  }
  syncFolder(target.parent_path());
}

}  // namespace jk
