/*
 * Hands the disk file store's operations to the system, mostly as plain pass-throughs that leave
 * result and errno untouched, so a caller must read errno before its next call. Renaming without
 * replacing and listing a folder take several calls and settle errno themselves. writeAllBytes
 * goes through whichever SystemCalls it is given, so a test's failing write runs through the same
 * retry loop.
 */
#include "system/system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace jk {

int PosixCalls::open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

ssize_t PosixCalls::read(int fd, void* buffer, size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t PosixCalls::write(int fd, const void* bytes, size_t size) {
  return ::write(fd, bytes, size);
}

int PosixCalls::fsync(int fd) {
  return ::fsync(fd);
}

int PosixCalls::close(int fd) {
  return ::close(fd);
}

int PosixCalls::fstat(int fd, struct stat* info) {
  return ::fstat(fd, info);
}

int PosixCalls::stat(const char* path, struct stat* info) {
  return ::stat(path, info);
}

int PosixCalls::lstat(const char* path, struct stat* info) {
  return ::lstat(path, info);
}

int PosixCalls::access(const char* path, int mode) {
  return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

int PosixCalls::rename(const char* from, const char* to) {
  return ::rename(from, to);
}

int PosixCalls::renameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  // Other errors, EEXIST among them, are the final answer; going on after them would only blur the
  // reason.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a second name made exclusively, then the first removed.
  if (::link(from, to) != 0) return -1;
  ::unlink(from);
  // The file already stands at `to`, so this counts as done even if `from` stays as a second name.
  return 0;
}

int PosixCalls::unlink(const char* path) {
  return ::unlink(path);
}

int PosixCalls::link(const char* from, const char* to) {
  return ::link(from, to);
}

int PosixCalls::flock(int fd, int operation) {
  return ::flock(fd, operation);
}

int PosixCalls::fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int PosixCalls::fchown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

ssize_t PosixCalls::readlink(const char* path, char* buffer, size_t size) {
  return ::readlink(path, buffer, size);
}

int PosixCalls::listFolder(const char* path, std::vector<std::string>& names) {
  DIR* folder = ::opendir(path);
  if (!folder) return -1;
  names.clear();
  // readdir returns null both at the end and on an error; only errno, cleared beforehand, tells
  // them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  // Kept across closedir, which may set errno itself.
  const int error = errno;
  ::closedir(folder);
  errno = error;
  return error == 0 ? 0 : -1;
}

int writeAllBytes(SystemCalls& calls, int fd, std::string_view bytes) {
  std::size_t done = 0;
  // If 4 of 10 bytes are taken, the next call offers the 6 from offset 4; empty input makes no
  // call.
  while (done < bytes.size()) {
    const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace jk
