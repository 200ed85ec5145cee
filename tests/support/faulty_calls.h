#pragma once
#include <cerrno>
#include <functional>
#include <set>

#include "system/system_calls.h"

namespace jk::test {

// The system's calls, with one of them made to fail, or the run cut off there as a kill would
// cut it. Calls are counted from 1 since the last arm().
class FaultyCalls : public SystemCalls {
 public:
  enum class Fault { None, Fail, Stop };
  enum class Call {
    Any,
    Open,
    Read,
    Write,
    Fsync,
    Close,
    Fstat,
    Stat,
    Lstat,
    Access,
    Rename,
    Unlink,
    Flock,
    Fchmod,
    Fchown,
    Readlink,
    ListFolder,
    Link
  };
  // Thrown by the call at which a Stop cuts the run off.
  struct Killed {};

  // Call number `at` (of the kind `only`, when given) fails with `error` (Fail), or throws
  // Killed and it and every later call do nothing (Stop). Fault::None only counts.
  void arm(Fault fault, int at = 0, int error = EIO, Call only = Call::Any);
  // Called before each call is made, with its kind.
  void setWatcher(std::function<void(Call)> watcher) { watcher_ = std::move(watcher); }
  int count() const { return count_; }
  bool killed() const { return dead_; }
  // Closes what a cut-off run left open, as the system does when a process dies, and makes
  // the calls work again.
  void reap();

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

 private:
  // True when this call must not be made (errno is set); throws Killed at the cut-off.
  bool trips(Call call);

  PosixCalls real_;
  Fault fault_ = Fault::None;
  int at_ = 0;
  int error_ = EIO;
  Call only_ = Call::Any;
  std::function<void(Call)> watcher_;
  int count_ = 0;
  bool dead_ = false;
  std::set<int> open_;
};

}  // namespace jk::test
