#include "system/disk_file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/failure.h"

namespace jk {

namespace {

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

}  // namespace

// One file of a change under way: what it replaces and the new file written for it.
struct DiskFileStore::Save {
  explicit Save(SystemCalls& calls) : file(calls) {}

  std::string name;              // as the program names the file, for messages
  std::filesystem::path target;  // the file replaced, links followed
  bool targetExists = false;
  struct stat old {};
  ReplacementFile file;

  std::filesystem::path folder() const { return target.parent_path(); }
  std::string failure(const std::string& why) const { return name + ": cannot save: " + why; }
  [[noreturn]] void fail(const std::string& why) const {
    throw PlatformFailure(failure(why) + (targetExists ? " (the old file is kept)" : ""));
  }
};

// The folder's lock, held while it lives.
class DiskFileStore::FolderLock {
 public:
  explicit FolderLock(SystemCalls& calls) : calls_(calls) {}
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Changes of one folder take turns: a lock on the folder itself, which leaves no file behind
  // and is given back by the system if the program dies. A file system without locks changes
  // unlocked, as before. False when another change does not finish in time.
  bool take(const std::filesystem::path& folder) {
    fd_ = calls_.open(folderName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd_ < 0) return true;
    for (int tries = 0;; ++tries) {
      if (calls_.flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return true;
      if (tries == LockTries) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  void release() {
    if (fd_ >= 0) calls_.close(fd_);
    fd_ = -1;
  }

 private:
  SystemCalls& calls_;
  int fd_ = -1;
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
  return readAt(locate(name), name, take);
}

bool DiskFileStore::readAt(const std::filesystem::path& path, std::string_view name,
                           const Take& take) {
  if (firstRead_) std::exchange(firstRead_, {})(folder_);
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
  if (!S_ISREG(info.st_mode)) fail("cannot open: " + notPlainFile(info.st_mode));
  const int fd = calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    fail("cannot open: " + cause(errno));
  }
  try {
    if (calls_.fstat(fd, &info) != 0) fail("cannot read: " + cause(errno));
    if (!S_ISREG(info.st_mode)) fail("cannot open: " + notPlainFile(info.st_mode));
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

// A name of this save's own, created exclusively, so that nothing already standing there (a
// link planted there, another save's file) is ever written through.
void DiskFileStore::createPending(Save& save, ReplacementFile& file, const struct stat* old) {
  const std::string base = save.target.filename().string() + std::string(PendingMark) + "." +
                           std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < MaxPendingNames; ++attempt) {
    const int error = file.create(save.folder() / (base + std::to_string(++saves_)), old);
    if (error == 0) return;
    if (error != EEXIST) save.fail(cause(error));
  }
  save.fail("no free name for the new file");
}

void DiskFileStore::writeWholeFile(std::string_view name, std::string_view bytes) {
  // Nothing of the old file is needed: it is not read.
  change({std::string(name)}, false, [bytes](const std::vector<FileBytes>&) {
    return std::vector<FileBytes>{std::string(bytes)};
  });
}

void DiskFileStore::changeFiles(const std::vector<std::string>& names, const Change& change) {
  this->change(names, true, change);
}

// Where the file is and what stands there now, before it is read for the change.
void DiskFileStore::findTarget(Save& save) {
  save.target = locate(save.name);
  // A month file that is a link is saved into the file the link leads to, and the link stays.
  if (const int error = followLinks(calls_, save.target)) save.fail(cause(error));
  if (calls_.lstat(save.target.c_str(), &save.old) == 0) {
    save.targetExists = true;
  } else if (errno != ENOENT) {
    save.fail(cause(errno));
  }
}

// The new file written whole and brought to the disk, beside the one it replaces.
void DiskFileStore::prepare(Save& save, std::string_view bytes) {
  if (save.targetExists) {
    if (!S_ISREG(save.old.st_mode)) save.fail(notPlainFile(save.old.st_mode));
    // The rename would pass over a file the user has made read-only; it is not ours to replace.
    if (calls_.access(save.target.c_str(), W_OK) != 0) save.fail(cause(errno));
  }
  const std::string target = save.target.filename().string();
  clearLeftovers(calls_, save.folder(),
                 [&target](std::string_view file) { return isPendingName(file, target); });
  createPending(save, save.file, save.targetExists ? &save.old : nullptr);
  if (const int error = save.file.write(bytes)) save.fail(cause(error));
  if (const int error = save.file.sync()) save.fail(cause(error));
}

// Gives a replaced file its old bytes back, or takes away one that was not there; false when
// that fails too.
bool DiskFileStore::undo(Save& save, const FileBytes& old) {
  if (!old) return calls_.unlink(save.target.c_str()) == 0 || errno == ENOENT;
  ReplacementFile file(calls_);
  try {
    createPending(save, file, &save.old);
  } catch (const PlatformFailure&) {
    return false;
  }
  const bool undone = file.write(*old) == 0 && file.putInPlace(save.target) == 0;
  file.abandon();
  return undone;
}

void DiskFileStore::removeFile(std::string_view name) {
  Save save(calls_);
  save.name = name;
  findTarget(save);
  if (save.targetExists && calls_.unlink(save.target.c_str()) != 0) save.fail(cause(errno));
}

// Every new file is written and on the disk before the first is put in place, so that a
// failure on the way leaves the old files, and one among the renames has only those before it
// to undo.
void DiskFileStore::change(const std::vector<std::string>& names, bool read, const Change& change) {
  std::vector<std::unique_ptr<Save>> saves;
  for (const std::string& name : names) {
    saves.push_back(std::make_unique<Save>(calls_));
    saves.back()->name = name;
  }
  FolderLock lock(calls_);
  if (!saves.empty() && !lock.take(folder_)) {
    saves.front()->fail("another save into its folder does not finish");
  }
  std::vector<FileBytes> before;
  for (const std::unique_ptr<Save>& save : saves) {
    findTarget(*save);
    if (!read) {
      before.emplace_back();
      continue;
    }
    std::string bytes;
    const bool found = readAt(save->target, save->name, [&bytes](std::string_view piece) {
      bytes += piece;
      return true;
    });
    before.push_back(found ? FileBytes(bytes) : std::nullopt);
  }
  const std::vector<FileBytes> after = change(before);
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < saves.size() && i < after.size(); ++i) {
    if (!after[i]) continue;
    prepare(*saves[i], *after[i]);
    changed.push_back(i);
  }
  for (std::size_t k = 0; k < changed.size(); ++k) {
    Save& save = *saves[changed[k]];
    const int error = save.file.putInPlace(save.target);
    if (error == 0) continue;
    std::vector<std::string> left;
    for (std::size_t j = 0; j < k; ++j) {
      if (!undo(*saves[changed[j]], before[changed[j]])) left.push_back(saves[changed[j]]->name);
    }
    if (!left.empty()) throw ChangeHalfDone(save.failure(cause(error)), left);
    save.fail(cause(error));
  }
  lock.release();
}

}  // namespace jk
