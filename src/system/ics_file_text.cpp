#include "system/ics_file_text.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace jk {

namespace {

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string icsFileText(const std::string& path, const std::string& shown) {
  const auto refuse = [&shown](const std::string& why) {
    return IcsError("cannot read " + shown + ": " + why);
  };
  // Opened without waiting: a FIFO with no writer would otherwise hold the open for ever.
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) throw refuse(std::strerror(errno));
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0) throw refuse(std::strerror(errno));
  if (S_ISDIR(info.st_mode)) throw refuse("a folder");
  const bool pipe = S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
  if (!S_ISREG(info.st_mode) && !pipe) throw refuse("a device, not a file");
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > MaxIcsFileBytes) {
    throw refuse("larger than 64 MiB");
  }
  std::string text;
  if (S_ISREG(info.st_mode)) text.reserve(static_cast<std::size_t>(info.st_size));
  char piece[65536];
  for (;;) {
    const ssize_t got = ::read(file.fd(), piece, sizeof piece);
    if (got > 0) {
      text.append(piece, static_cast<std::size_t>(got));
      if (text.size() > MaxIcsFileBytes) throw refuse("larger than 64 MiB");
      continue;
    }
    if (got == 0) {
      // A FIFO no one has opened for writing reads as ended at once: wait for a writer.
      if (!pipe || !text.empty()) break;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      throw refuse(std::strerror(errno));
    }
    pollfd wait{file.fd(), POLLIN, 0};
    const int ready = ::poll(&wait, 1, text.empty() ? IcsPipeFirstByteMs : IcsPipeSilenceMs);
    if (ready == 0) {
      throw refuse(text.empty() ? "nothing came from the pipe (no program writes to it)"
                                : "the pipe stopped for 30 seconds before its end");
    }
    if (ready < 0 && errno != EINTR) throw refuse(std::strerror(errno));
    if (got == 0 && (wait.revents & POLLHUP) && !(wait.revents & POLLIN)) break;
  }
  return text;
}

}  // namespace jk
