#include "system/output_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "system/held_signals.h"
#include "system/replacement_file.h"
#include "system/shown_text.h"
#include "system/sigpipe_held.h"

namespace jk {

namespace {

constexpr int MaxPendingNames = 100;
constexpr std::string_view PendingMark = ".jkcal-";
// Written a piece at a time, so that a signal ends a long write soon.
constexpr std::size_t Piece = 1 << 20;

// The name of the n-th file a write of the output `name` keeps beside it: .NAME.jkcal-PID-N.
std::string pendingName(const std::string& name, int n) {
  return "." + name + std::string(PendingMark) + std::to_string(::getpid()) + "-" +
         std::to_string(n);
}

// The old file at an output's name, kept under a second name of its own (a hard link, locked
// as a new file is while it is written, so that no other run takes it for a leftover) until
// every file of a write is in place: one rename then puts it back.
class KeptFile {
 public:
  explicit KeptFile(SystemCalls& calls) : calls_(calls) {}
  ~KeptFile() { drop(); }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  // Keeps the file at `target`; false when it cannot be (a file system without links).
  bool keep(const std::filesystem::path& target) {
    fd_ = calls_.open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd_ < 0 || calls_.flock(fd_, LOCK_EX | LOCK_NB) != 0) return false;
    const std::string name = target.filename().string();
    for (int n = 1; n <= MaxPendingNames; ++n) {
      const std::filesystem::path side = target.parent_path() / pendingName(name, n);
      if (calls_.link(target.c_str(), side.c_str()) == 0) {
        side_ = side;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  // Gives the old file its name again, in place of the new one.
  bool putBack(const std::filesystem::path& target) {
    if (side_.empty() || calls_.rename(side_.c_str(), target.c_str()) != 0) return false;
    side_.clear();
    return true;
  }

  // Lets the second name go (the old file, when the new one is in place).
  void drop() {
    if (!side_.empty()) calls_.unlink(side_.c_str());
    side_.clear();
    if (fd_ >= 0) calls_.close(fd_);
    fd_ = -1;
  }

 private:
  SystemCalls& calls_;
  std::filesystem::path side_;
  int fd_ = -1;
};

class Output {
 public:
  Output(const std::filesystem::path& path, SystemCalls& calls) : path_(path), calls_(calls) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw PlatformFailure("cannot write " + cutPath(path_.string()) + ": " + why);
  }
  [[noreturn]] void fail(int error) const { fail(std::strerror(error)); }

  void write(std::string_view bytes) {
    const HeldSignals held;
    Prepared prepared(calls_);
    prepare(prepared, bytes, held);
    putInPlace(prepared, held);
  }

  // The new file written whole beside the one it replaces, not yet in its place; for a pipe or
  // a device, only the bytes kept for writing straight.
  struct Prepared {
    explicit Prepared(SystemCalls& calls) : file(calls) {}
    ReplacementFile file;
    std::filesystem::path target;
    bool isNew = false;         // no file stood at the name
    std::string_view straight;  // the bytes for a pipe or device
    bool isStream = false;
  };

  void prepare(Prepared& prepared, std::string_view bytes, const HeldSignals& held) {
    if (path_.empty()) fail("no file name");
    struct stat info {};
    // Followed as the system follows it: /dev/stdout and >(lp) are links to what they stand for.
    if (calls_.stat(path_.c_str(), &info) == 0 &&
        (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
      prepared.isStream = true;
      prepared.straight = bytes;
      return;
    }
    prepared.target = path_;
    if (const int error = followLinks(calls_, prepared.target)) fail(error);
    if (calls_.lstat(prepared.target.c_str(), &info) == 0) {
      if (!S_ISREG(info.st_mode)) fail(notPlainFile(info.st_mode));
      // Root may write anything: a file with no write permission at all is still left alone.
      if ((info.st_mode & 0222) == 0 || calls_.access(prepared.target.c_str(), W_OK) != 0) {
        fail("it is read-only");
      }
      return writeNew(prepared, &info, bytes, held);
    }
    if (errno != ENOENT) fail(errno);
    prepared.isNew = true;
    writeNew(prepared, nullptr, bytes, held);
  }

  void putInPlace(Prepared& prepared, const HeldSignals& held) {
    if (prepared.isStream) return writeStraight(prepared.straight);
    if (held.arrived()) fail("interrupted");
    if (const int error = prepared.file.putInPlace(prepared.target)) fail(error);
  }

 private:
  // No replacement file: a pipe's reader or a device takes the bytes as they come.
  void writeStraight(std::string_view bytes) {
    // A reader that leaves early is one line and a failure, as on standard output.
    const SigpipeHeld heldPipe;
    const int fd = calls_.open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) fail(errno);
    const int error = writeAllBytes(calls_, fd, bytes);
    const bool closed = calls_.close(fd) == 0;
    if (error != 0) fail(error);
    if (!closed) fail(errno);
  }

  void writeNew(Prepared& prepared, const struct stat* old, std::string_view bytes,
                const HeldSignals& held) {
    const std::filesystem::path folder = prepared.target.parent_path();
    const std::string name = prepared.target.filename().string();
    clearLeftovers(calls_, folder,
                   [&name](std::string_view file) { return isOutputLeftover(file, name); });
    create(prepared.file, folder, name, old);
    for (std::size_t done = 0; done < bytes.size(); done += Piece) {
      if (held.arrived()) fail("interrupted");
      if (const int error = prepared.file.write(bytes.substr(done, Piece))) fail(error);
    }
    if (const int error = prepared.file.sync()) fail(error);
  }

  void create(ReplacementFile& file, const std::filesystem::path& folder, const std::string& name,
              const struct stat* old) {
    for (int n = 1; n <= MaxPendingNames; ++n) {
      const int error = file.create(folder / pendingName(name, n), old);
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

void writeOutputFiles(const std::vector<OutputBytes>& files, SystemCalls* calls) {
  PosixCalls posixCalls;
  SystemCalls& chosen = calls ? *calls : posixCalls;
  const HeldSignals held;
  std::vector<Output> outputs;
  for (const OutputBytes& file : files) outputs.emplace_back(file.path, chosen);
  std::vector<std::unique_ptr<Output::Prepared>> prepared;
  for (std::size_t i = 0; i < files.size(); ++i) {
    prepared.push_back(std::make_unique<Output::Prepared>(chosen));
    outputs[i].prepare(*prepared.back(), files[i].bytes, held);
  }
  // The old files stay at hand until the last new one is in place.
  std::vector<std::unique_ptr<KeptFile>> kept;
  for (const auto& file : prepared) {
    kept.push_back(std::make_unique<KeptFile>(chosen));
    if (!file->isStream && !file->isNew) kept.back()->keep(file->target);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    try {
      outputs[i].putInPlace(*prepared[i], held);
    } catch (const PlatformFailure& failure) {
      // Each file put in place so far is taken away again, or the old one put back in its place.
      std::string notBack;
      for (std::size_t j = 0; j < i; ++j) {
        const Output::Prepared& done = *prepared[j];
        if (done.isStream) continue;
        const bool back =
            done.isNew ? chosen.unlink(done.target.c_str()) == 0 : kept[j]->putBack(done.target);
        if (!back) notBack += (notBack.empty() ? "" : ", ") + cutPath(files[j].path.string());
      }
      if (notBack.empty()) throw;
      throw PlatformFailure(std::string(failure.what()) + "; " + notBack +
                            " could not be put back as they were");
    }
  }
}

}  // namespace jk
