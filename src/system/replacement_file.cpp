#include "system/replacement_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace jk {

namespace {

constexpr int MaxLinks = 40;  // as many as the system itself follows

const char* folderName(const std::filesystem::path& folder) {
  return folder.empty() ? "." : folder.c_str();
}

}  // namespace

int ReplacementFile::create(const std::filesystem::path& path, const struct stat* old) {
  abandon();
  // Made private first when it is to take an old file's bits, so that no one reads it meanwhile.
  const mode_t mode = old ? 0600 : 0666;
  synced_ = false;
  fd_ = calls_.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd_ < 0) return errno;
  path_ = path;
  calls_.flock(fd_, LOCK_EX | LOCK_NB);  // where the file system has no locks it goes unlocked
  if (!old) return 0;
  keepOwner(*old);
  // After the owner: a change of owner takes the set-user and set-group bits away.
  if (calls_.fchmod(fd_, old->st_mode & 07777) != 0) {
    const int error = errno;
    abandon();
    return error;
  }
  return 0;
}

// Only a privileged process may give a file away: one run by root keeps a user's file the
// user's; for anyone else a failure here leaves the file theirs, as a new file would be.
int ReplacementFile::keepOwner(const struct stat& old) {
  struct stat now {};
  if (calls_.fstat(fd_, &now) != 0) return errno;
  if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return 0;
  if (calls_.fchown(fd_, old.st_uid, old.st_gid) == 0) return 0;
  // The owner may still hand the file to a group of theirs.
  if (now.st_gid != old.st_gid && calls_.fchown(fd_, static_cast<uid_t>(-1), old.st_gid) == 0) {
    return 0;
  }
  return errno;
}

int ReplacementFile::write(std::string_view bytes) {
  synced_ = false;
  return fd_ < 0 ? EBADF : writeAllBytes(calls_, fd_, bytes);
}

int ReplacementFile::sync() {
  if (fd_ < 0) return EBADF;
  if (!synced_ && calls_.fsync(fd_) != 0) return errno;
  synced_ = true;  // a name that was taken is followed by another try
  return 0;
}

int ReplacementFile::putInPlace(const std::filesystem::path& target, bool replace) {
  if (const int error = sync()) return error;
  // Renamed while still open and locked, so that no other write takes it for a leftover.
  const int renamed = replace ? calls_.rename(path_.c_str(), target.c_str())
                              : calls_.renameNoReplace(path_.c_str(), target.c_str());
  if (renamed != 0) return errno;
  path_.clear();
  // The data is on the disk and in place; a failing close cannot undo that.
  calls_.close(fd_);
  fd_ = -1;
  // And the rename itself, which lives in the folder.
  const int folder =
      calls_.open(folderName(target.parent_path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (folder >= 0) {
    calls_.fsync(folder);
    calls_.close(folder);
  }
  return 0;
}

void ReplacementFile::abandon() {
  if (fd_ >= 0) calls_.close(fd_);
  fd_ = -1;
  if (!path_.empty()) calls_.unlink(path_.c_str());
  path_.clear();
}

int followLinks(SystemCalls& calls, std::filesystem::path& path) {
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (calls.lstat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(info.st_mode)) return 0;
    if (hops == MaxLinks) return ELOOP;
    char buffer[4096];
    const ssize_t n = calls.readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == sizeof buffer) return ENAMETOOLONG;
    const std::filesystem::path link(std::string(buffer, static_cast<std::size_t>(n)));
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
}

void clearLeftovers(SystemCalls& calls, const std::filesystem::path& folder,
                    const std::function<bool(std::string_view name)>& isLeftover) {
  std::vector<std::string> names;
  if (calls.listFolder(folderName(folder), names) != 0) return;
  for (const std::string& name : names) {
    if (!isLeftover(name)) continue;
    const std::filesystem::path leftover = folder / name;
    const int fd = calls.open(leftover.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    const bool unheld = calls.fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                        calls.flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                        calls.lstat(leftover.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
                        named.st_dev == held.st_dev;
    if (unheld) calls.unlink(leftover.c_str());
    calls.close(fd);
  }
}

std::string notPlainFile(mode_t mode) {
  const char* kind = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a named pipe"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "something else";
  return std::string("it is ") + kind + ", not a plain file";
}

}  // namespace jk
