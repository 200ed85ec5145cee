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

// One save under way: what it replaces and what it holds open.
struct DiskFileStore::Save {
  std::string name;              // as the program names the file, for messages
  std::filesystem::path target;  // the file replaced, links followed
  bool targetExists = false;
  int folderFd = -1;  // holds the folder's lock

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
  Save save;
  save.name = name;
  save.target = locate(name);
  // A month file that is a link is saved into the file the link leads to, and the link stays.
  if (const int error = followLinks(calls_, save.target)) save.fail(cause(error));
  struct stat old {};
  if (calls_.lstat(save.target.c_str(), &old) == 0) {
    save.targetExists = true;
    if (!S_ISREG(old.st_mode)) save.fail(notPlainFile(old.st_mode));
    // The rename would pass over a file the user has made read-only; it is not ours to replace.
    if (calls_.access(save.target.c_str(), W_OK) != 0) save.fail(cause(errno));
  } else if (errno != ENOENT) {
    save.fail(cause(errno));
  }
  ReplacementFile file(calls_);
  try {
    lockFolder(save);
    const std::string target = save.target.filename().string();
    clearLeftovers(calls_, save.folder(),
                   [&target](std::string_view file) { return isPendingName(file, target); });
    createPending(save, file, save.targetExists ? &old : nullptr);
    if (const int error = file.write(bytes)) save.fail(cause(error));
    if (const int error = file.putInPlace(save.target)) save.fail(cause(error));
  } catch (...) {
    file.abandon();
    if (save.folderFd >= 0) calls_.close(save.folderFd);
    throw;
  }
  if (save.folderFd >= 0) calls_.close(save.folderFd);
}

}  // namespace jk
