/*
 * Puts a gate in front of the real system calls. Apart from close(), the overrides ask trips()
 * first and return -1 without reaching the system when it says yes. open() and close() keep the
 * set of descriptors that reap() closes after a cut-off.
 */
#include "support/faulty_calls.h"

namespace jk::test {

void FaultyCalls::arm(Fault fault, int at, int error, Call only) {
  only_ = only;
  fault_ = fault;
  at_ = at;
  error_ = error;
  count_ = 0;
  dead_ = false;
}

void FaultyCalls::reap() {
  for (int fd : open_) real_.close(fd);
  open_.clear();
  dead_ = false;
  // count_ keeps its value, so without this a later call could still reach at_ and trip.
  fault_ = Fault::None;
}

bool FaultyCalls::trips(Call call) {
  if (dead_) {
    errno = EIO;
    return true;
  }
  // Stands before the filter on kind, so the watcher also sees calls that are not counted.
  if (watcher_) watcher_(call);
  if (only_ != Call::Any && call != only_) return false;
  ++count_;
  // Equality makes the fault strike once: with at 2 and only Write, an open is not counted, the
  // first write passes, the second fails and the third passes.
  if (count_ != at_ || fault_ == Fault::None) return false;
  if (fault_ == Fault::Stop) {
    // Set before the throw, so that calls made by destructors during unwinding already fail with
    // EIO.
    dead_ = true;
    throw Killed{};
  }
  errno = error_;
  return true;
}

int FaultyCalls::open(const char* path, int flags, mode_t mode) {
  if (trips(Call::Open)) return -1;
  const int fd = real_.open(path, flags, mode);
  if (fd >= 0) open_.insert(fd);
  return fd;
}

ssize_t FaultyCalls::read(int fd, void* buffer, size_t size) {
  return trips(Call::Read) ? -1 : real_.read(fd, buffer, size);
}

ssize_t FaultyCalls::write(int fd, const void* bytes, size_t size) {
  return trips(Call::Write) ? -1 : real_.write(fd, bytes, size);
}

int FaultyCalls::fsync(int fd) {
  return trips(Call::Fsync) ? -1 : real_.fsync(fd);
}

int FaultyCalls::close(int fd) {
  if (dead_) return -1;  // the descriptor stays for reap(), as a dying process keeps it
  // A close that fails still gives the descriptor back, as the system's does.
  const bool fails = trips(Call::Close);
  // A Stop throws in trips() before this line, which leaves the descriptor in the set for reap().
  open_.erase(fd);
  const int result = real_.close(fd);
  return fails ? -1 : result;
}

int FaultyCalls::fstat(int fd, struct stat* info) {
  return trips(Call::Fstat) ? -1 : real_.fstat(fd, info);
}

int FaultyCalls::stat(const char* path, struct stat* info) {
  return trips(Call::Stat) ? -1 : real_.stat(path, info);
}

int FaultyCalls::lstat(const char* path, struct stat* info) {
  return trips(Call::Lstat) ? -1 : real_.lstat(path, info);
}

int FaultyCalls::access(const char* path, int mode) {
  return trips(Call::Access) ? -1 : real_.access(path, mode);
}

int FaultyCalls::rename(const char* from, const char* to) {
  return trips(Call::Rename) ? -1 : real_.rename(from, to);
}

int FaultyCalls::renameNoReplace(const char* from, const char* to) {
  // Counted as Rename too, so both ways of renaming share one count.
  return trips(Call::Rename) ? -1 : real_.renameNoReplace(from, to);
}

int FaultyCalls::unlink(const char* path) {
  return trips(Call::Unlink) ? -1 : real_.unlink(path);
}

int FaultyCalls::link(const char* from, const char* to) {
  return trips(Call::Link) ? -1 : real_.link(from, to);
}

int FaultyCalls::flock(int fd, int operation) {
  return trips(Call::Flock) ? -1 : real_.flock(fd, operation);
}

int FaultyCalls::fchmod(int fd, mode_t mode) {
  return trips(Call::Fchmod) ? -1 : real_.fchmod(fd, mode);
}

int FaultyCalls::fchown(int fd, uid_t owner, gid_t group) {
  return trips(Call::Fchown) ? -1 : real_.fchown(fd, owner, group);
}

ssize_t FaultyCalls::readlink(const char* path, char* buffer, size_t size) {
  return trips(Call::Readlink) ? -1 : real_.readlink(path, buffer, size);
}

int FaultyCalls::listFolder(const char* path, std::vector<std::string>& names) {
  return trips(Call::ListFolder) ? -1 : real_.listFolder(path, names);
}

}  // namespace jk::test
