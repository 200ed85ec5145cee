#include "system/disk_file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "platform/failure.h"

namespace jk {

namespace {

constexpr int MaxLinks = 40;          // as many as the system itself follows
constexpr int LockTries = 500;        // 5 s of 10 ms waits for another save to finish
constexpr int MaxPendingNames = 100;  // names tried for a new file
constexpr std::string_view PendingMark = ".NEW";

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

std::string cause(int error) {
  return std::strerror(error);
}

// What stands under a month file's name when it is not a plain file.
std::string notPlain(mode_t mode) {
  const char* kind = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a named pipe"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "something else";
  return std::string("it is ") + kind + ", not a plain file";
}

}  // namespace

// One save under way: what it replaces and what it holds open.
struct DiskFileStore::Save {
  std::string name;              // as the program names the file, for messages
  std::filesystem::path target;  // the file replaced, links followed
  bool targetExists = false;
  int folderFd = -1;  // holds the folder's lock
  int fd = -1;        // the new file, locked while it is written
  std::filesystem::path pending;

  std::filesystem::path folder() const { return target.parent_path(); }
  [[noreturn]] void fail(const std::string& why) const {
    throw PlatformFailure(name + ": cannot save: " + why +
                          (targetExists ? " (the old file is kept)" : ""));
  }
};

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
  const auto fail = [&name](const std::string& why) {
    throw PlatformFailure(std::string(name) + ": " + why);
  };
  // Looked at before it is opened, so that a device is never opened; opened without waiting,
  // so that a named pipe swapped in meanwhile does not hold the program up.
  struct stat info {};
  if (calls_.stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return false;
    fail("cannot open: " + cause(errno));
  }
  if (!S_ISREG(info.st_mode)) fail("cannot open: " + notPlain(info.st_mode));
  const int fd = calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    fail("cannot open: " + cause(errno));
  }
  try {
    if (calls_.fstat(fd, &info) != 0) fail("cannot read: " + cause(errno));
    if (!S_ISREG(info.st_mode)) fail("cannot open: " + notPlain(info.st_mode));
    char buffer[4096];
    for (;;) {
      const ssize_t n = calls_.read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail("cannot read: " + cause(errno));
      if (n == 0 || !take(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
    }
  } catch (...) {
    calls_.close(fd);
    throw;
  }
  calls_.close(fd);
  return true;
}

bool DiskFileStore::isPendingName(std::string_view file, std::string_view target) {
  if (file.size() < target.size() + PendingMark.size() || file.substr(0, target.size()) != target ||
      file.substr(target.size(), PendingMark.size()) != PendingMark) {
    return false;
  }
  // TARGET.NEW, or TARGET.NEW.PID-COUNT as this store names them.
  const std::string_view rest = file.substr(target.size() + PendingMark.size());
  if (rest.empty()) return true;
  const std::size_t dash = rest.find('-');
  const auto digits = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return rest[0] == '.' && dash != std::string_view::npos && digits(rest.substr(1, dash - 1)) &&
         digits(rest.substr(dash + 1));
}

// A month file that is a link is saved into the file the link leads to, and the link stays.
std::filesystem::path DiskFileStore::followLinks(const std::filesystem::path& start,
                                                 const Save& save) {
  std::filesystem::path path = start;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (calls_.lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) return path;
      save.fail(cause(errno));
    }
    if (!S_ISLNK(info.st_mode)) return path;
    if (hops == MaxLinks) save.fail(cause(ELOOP));
    char buffer[4096];
    const ssize_t n = calls_.readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0) save.fail(cause(errno));
    if (static_cast<std::size_t>(n) == sizeof buffer) save.fail(cause(ENAMETOOLONG));
    const std::filesystem::path link(std::string(buffer, static_cast<std::size_t>(n)));
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
}

// Saves into one folder take turns: a lock on the folder itself, which leaves no file behind
// and is given back by the system if the program dies. A file system without locks saves
// unlocked, as before.
void DiskFileStore::lockFolder(Save& save) {
  save.folderFd = calls_.open(folderName(save.folder()), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (save.folderFd < 0) return;
  for (int tries = 0;; ++tries) {
    if (calls_.flock(save.folderFd, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return;
    if (tries == LockTries) save.fail("another save into its folder does not finish");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// New files of saves that were cut off. A running save holds its new file locked, so only
// those that no save holds are removed.
void DiskFileStore::clearLeftovers(const Save& save) {
  std::vector<std::string> names;
  if (calls_.listFolder(folderName(save.folder()), names) != 0) return;
  const std::string target = save.target.filename().string();
  for (const std::string& name : names) {
    if (!isPendingName(name, target)) continue;
    const std::filesystem::path leftover = save.folder() / name;
    const int fd = calls_.open(leftover.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    const bool unheld = calls_.fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                        calls_.flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                        calls_.lstat(leftover.c_str(), &named) == 0 &&
                        named.st_ino == held.st_ino && named.st_dev == held.st_dev;
    if (unheld) calls_.unlink(leftover.c_str());
    calls_.close(fd);
  }
}

// A name of this save's own, created exclusively, so that nothing already standing there (a
// link planted there, another save's file) is ever written through.
void DiskFileStore::createPending(Save& save, mode_t mode) {
  const std::string base = save.target.filename().string() + std::string(PendingMark) + "." +
                           std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < MaxPendingNames; ++attempt) {
    save.pending = save.folder() / (base + std::to_string(++saves_));
    save.fd = calls_.open(save.pending.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (save.fd >= 0) {
      calls_.flock(save.fd, LOCK_EX | LOCK_NB);  // held until the save ends
      return;
    }
    const int error = errno;
    save.pending.clear();
    if (error != EEXIST) save.fail(cause(error));
  }
  save.fail("no free name for the new file");
}

void DiskFileStore::writeAll(const Save& save, std::string_view bytes) {
  if (const int error = writeAllBytes(calls_, save.fd, bytes)) save.fail(cause(error));
}

// A save that failed: its new file goes, the old one stays.
void DiskFileStore::abandon(Save& save) {
  if (save.fd >= 0) calls_.close(save.fd);
  if (!save.pending.empty()) calls_.unlink(save.pending.c_str());
  if (save.folderFd >= 0) calls_.close(save.folderFd);
}

void DiskFileStore::writeWholeFile(std::string_view name, std::string_view bytes) {
  Save save;
  save.name = name;
  save.target = followLinks(locate(name), save);
  mode_t mode = 0666;
  struct stat info {};
  if (calls_.lstat(save.target.c_str(), &info) == 0) {
    save.targetExists = true;
    if (!S_ISREG(info.st_mode)) save.fail(notPlain(info.st_mode));
    mode = info.st_mode & 07777;
    // The rename would pass over a file the user has made read-only; it is not ours to replace.
    if (calls_.access(save.target.c_str(), W_OK) != 0) save.fail(cause(errno));
  } else if (errno != ENOENT) {
    save.fail(cause(errno));
  }
  try {
    lockFolder(save);
    clearLeftovers(save);
    createPending(save, mode);
    writeAll(save, bytes);
    if (calls_.fsync(save.fd) != 0) save.fail(cause(errno));
    // Renamed while still open and locked, so no other save takes it for a leftover.
    if (calls_.rename(save.pending.c_str(), save.target.c_str()) != 0) save.fail(cause(errno));
  } catch (...) {
    abandon(save);
    throw;
  }
  // The new file is in place and on the disk; what follows cannot undo that.
  calls_.close(save.fd);
  if (save.folderFd >= 0) {
    calls_.fsync(save.folderFd);  // makes the rename itself durable
    calls_.close(save.folderFd);
  }
}

}  // namespace jk
