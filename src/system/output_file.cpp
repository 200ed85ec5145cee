/*
 * Sends bytes to a named output, choosing the way by what stands there. A pipe or character device
 * is opened and written directly; otherwise links are followed, a file found there is checked, and
 * a hidden file beside it is filled and renamed into its place. Errors leave as PlatformFailure
 * through Output::fail, which unwinds the ReplacementFile and so removes the hidden file. The
 * names made in create and those isOutputLeftover accepts must agree, since clearing relies on it.
 */
#include "system/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/failure.h"
#include "system/held_signals.h"
#include "system/replacement_file.h"
#include "system/shown_text.h"

namespace jk {

namespace {

constexpr int MaxPendingNames = 100;
constexpr std::string_view PendingMark = ".jkcal-";
// Written a piece at a time, so that a signal ends a long write soon.
constexpr std::size_t Piece = 1 << 20;

class Output {
 public:
  Output(const std::filesystem::path& path, SystemCalls& calls) : path_(path), calls_(calls) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw PlatformFailure("cannot write " + cutPath(path_.string()) + ": " + why);
  }
  [[noreturn]] void fail(int error) const { fail(std::strerror(error)); }

  void write(std::string_view bytes) {
    if (path_.empty()) fail("no file name");
    struct stat info {};
    // Followed as the system follows it: /dev/stdout and >(lp) are links to what they stand for.
    if (calls_.stat(path_.c_str(), &info) == 0 &&
        (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
      return writeStraight(bytes);
    }
    std::filesystem::path target = path_;
    // A link that leads to nothing ends at the missing name, so the file is made there and the
    // link stays.
    if (const int error = followLinks(calls_, target)) fail(error);
    if (calls_.lstat(target.c_str(), &info) == 0) {
      if (!S_ISREG(info.st_mode)) fail(notPlainFile(info.st_mode));
      // Root may write anything: a file with no write permission at all is still left alone.
      if ((info.st_mode & 0222) == 0 || calls_.access(target.c_str(), W_OK) != 0) {
        fail("it is read-only");
      }
      return replace(target, &info, bytes);
    }
    // Still the errno of the lstat above; only ENOENT means that nothing stands at the name.
    if (errno != ENOENT) fail(errno);
    replace(target, nullptr, bytes);
  }

 private:
  // No replacement file: a pipe's reader or a device takes the bytes as they come.
  void writeStraight(std::string_view bytes) {
    // O_NOCTTY keeps a terminal opened here from becoming the program's controlling terminal.
    const int fd = calls_.open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) fail(errno);
    const int error = writeAllBytes(calls_, fd, bytes);
    // Closed before either error is thrown, so that the descriptor is not leaked; a write error is
    // reported ahead of a close error.
    const bool closed = calls_.close(fd) == 0;
    if (error != 0) fail(error);
    if (!closed) fail(errno);
  }

  void replace(const std::filesystem::path& target, const struct stat* old,
               std::string_view bytes) {
    const HeldSignals held;
    const std::filesystem::path folder = target.parent_path();
    const std::string name = target.filename().string();
    clearLeftovers(calls_, folder,
                   [&name](std::string_view file) { return isOutputLeftover(file, name); });
    ReplacementFile file(calls_);
    create(file, folder, name, old);
    // 2.5 MiB go out as 1, 1 and 0.5 MiB, with a check before each; no bytes at all skip the loop
    // and put an empty file in place.
    for (std::size_t done = 0; done < bytes.size(); done += Piece) {
      if (held.arrived()) fail("interrupted");
      if (const int error = file.write(bytes.substr(done, Piece))) fail(error);
    }
    // Catches a signal that came during the last piece, before the rename replaces the old file.
    if (held.arrived()) fail("interrupted");
    if (const int error = file.putInPlace(target)) fail(error);
  }

  void create(ReplacementFile& file, const std::filesystem::path& folder, const std::string& name,
              const struct stat* old) {
    const std::string base =
        "." + name + std::string(PendingMark) + std::to_string(::getpid()) + "-";
    for (int n = 1; n <= MaxPendingNames; ++n) {
      const int error = file.create(folder / (base + std::to_string(n)), old);
      if (error == 0) return;
      if (error != EEXIST) fail(error);
    }
    fail("no free name for the new file");
  }

  std::filesystem::path path_;
  SystemCalls& calls_;
};

bool digitsOnly(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool isOutputLeftover(std::string_view file, std::string_view target) {
  // .TARGET.jkcal-PID-N
  const std::size_t head = 1 + target.size() + PendingMark.size();
  // For the target a.txt, head is 1 + 5 + 7 = 13, so .a.txt.jkcal-412-3 leaves 412-3 as the rest.
  // Requiring more than head bytes also keeps the substr calls in range.
  if (file.size() <= head || file[0] != '.' || file.substr(1, target.size()) != target ||
      file.substr(1 + target.size(), PendingMark.size()) != PendingMark) {
    return false;
  }
  const std::string_view rest = file.substr(head);
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && digitsOnly(rest.substr(0, dash)) &&
         digitsOnly(rest.substr(dash + 1));
}

void writeOutputFile(const std::filesystem::path& path, std::string_view bytes,
                     SystemCalls* calls) {
  PosixCalls posixCalls;
  Output(path, calls ? *calls : posixCalls).write(bytes);
}

}  // namespace jk
