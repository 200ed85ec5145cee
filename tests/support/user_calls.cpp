#include "support/user_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace jk::test {

namespace {

// Whether the owner's bits of `path` give every one of `mode` (R_OK, W_OK, X_OK); a path that
// does not exist leaves errno as stat set it.
bool ownerMay(const std::string& path, int mode, bool& exists) {
  struct stat info {};
  exists = ::stat(path.c_str(), &info) == 0;
  if (!exists) return false;
  const bool may = ((mode & R_OK) == 0 || (info.st_mode & S_IRUSR) != 0) &&
                   ((mode & W_OK) == 0 || (info.st_mode & S_IWUSR) != 0) &&
                   ((mode & X_OK) == 0 || (info.st_mode & S_IXUSR) != 0);
  if (!may) errno = EACCES;
  return may;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A name is made or removed only in a folder the owner may write and search.
bool folderTakesChanges(const std::string& path) {
  bool exists = false;
  return ownerMay(folderOf(path), W_OK | X_OK, exists);
}

}  // namespace

int UserCalls::open(const char* path, int flags, mode_t mode) {
  bool exists = false;
  const int access = flags & O_ACCMODE;
  const int wanted = access == O_RDONLY ? R_OK : access == O_WRONLY ? W_OK : R_OK | W_OK;
  const bool may = ownerMay(path, wanted, exists);
  if (exists && !may) return -1;
  if (!exists && (flags & O_CREAT) != 0 && !folderTakesChanges(path)) return -1;
  return PosixCalls::open(path, flags, mode);
}

int UserCalls::access(const char* path, int mode) {
  bool exists = false;
  if (mode == F_OK) return PosixCalls::access(path, mode);
  return ownerMay(path, mode, exists) ? 0 : -1;
}

int UserCalls::rename(const char* from, const char* to) {
  if (!folderTakesChanges(from) || !folderTakesChanges(to)) return -1;
  return PosixCalls::rename(from, to);
}

int UserCalls::unlink(const char* path) {
  if (!folderTakesChanges(path)) return -1;
  return PosixCalls::unlink(path);
}

}  // namespace jk::test
