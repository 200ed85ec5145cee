#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace jk {

// The operating system calls the disk file store makes, one virtual function each, so that a
// test can fail or cut off a load or a save at any one of them. Each behaves as the call of
// that name: -1 with errno set on failure.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t read(int fd, void* buffer, size_t size) = 0;
  virtual ssize_t write(int fd, const void* bytes, size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int fstat(int fd, struct stat* info) = 0;
  virtual int stat(const char* path, struct stat* info) = 0;
  virtual int lstat(const char* path, struct stat* info) = 0;
  // faccessat with the effective ids.
  virtual int access(const char* path, int mode) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  // A rename that fails with EEXIST rather than replace a file at `to`.
  virtual int renameNoReplace(const char* from, const char* to) = 0;
  virtual int unlink(const char* path) = 0;
  // A second name for the file at `from` (a hard link); EEXIST when `to` is taken.
  virtual int link(const char* from, const char* to) = 0;
  virtual int flock(int fd, int operation) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual ssize_t readlink(const char* path, char* buffer, size_t size) = 0;
  // The names in a folder ("." and ".." left out).
  virtual int listFolder(const char* path, std::vector<std::string>& names) = 0;
};

// The calls themselves.
class PosixCalls : public SystemCalls {
 public:
  int open(const char* path, int flags, mode_t mode) override;
  ssize_t read(int fd, void* buffer, size_t size) override;
  ssize_t write(int fd, const void* bytes, size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int fstat(int fd, struct stat* info) override;
  int stat(const char* path, struct stat* info) override;
  int lstat(const char* path, struct stat* info) override;
  int access(const char* path, int mode) override;
  int rename(const char* from, const char* to) override;
  int renameNoReplace(const char* from, const char* to) override;
  int unlink(const char* path) override;
  int link(const char* from, const char* to) override;
  int flock(int fd, int operation) override;
  int fchmod(int fd, mode_t mode) override;
  int fchown(int fd, uid_t owner, gid_t group) override;
  ssize_t readlink(const char* path, char* buffer, size_t size) override;
  int listFolder(const char* path, std::vector<std::string>& names) override;
};

// Writes the whole of `bytes`, again after an interrupted or partial call. Returns 0, or the
// errno of the failure (ENOSPC for a write that took nothing).
int writeAllBytes(SystemCalls& calls, int fd, std::string_view bytes);

}  // namespace jk
