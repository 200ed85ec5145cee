#include "system/ics_file_text.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "system/memory_room.h"

namespace jk {

namespace {

// The pieces a plain file is read in.
constexpr std::size_t PieceBytes = 64u << 10;

IcsError refusal(const std::string& shown, const std::string& why) {
  return IcsError("cannot read " + shown + ": " + why);
}

// Reading a file holds up to four times its size: one that cannot fit in the room the memory
// limits leave is refused before it is read, rather than run short part of the way.
constexpr std::size_t HeldPerByte = 4;

void refuseWhatCannotFit(std::size_t bytes, const std::string& shown) {
  const auto room = memoryRoom();
  if (!room || bytes <= *room / HeldPerByte) return;
  const auto mib = [](std::size_t n) { return std::to_string((n + (1u << 20) - 1) >> 20); };
  throw refusal(shown, "larger than the memory left to read it (" + mib(bytes * HeldPerByte) +
                           " MiB needed, " + mib(*room) + " MiB left)");
}

// All a pipe brings until its writer closes it, waiting a while for a writer and between pieces.
std::string pipeText(int fd, const std::string& shown) {
  std::string text;
  char piece[65536];
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got > 0) {
      text.append(piece, static_cast<std::size_t>(got));
      if (text.size() > MaxIcsFileBytes) throw refusal(shown, "larger than 64 MiB");
      continue;
    }
    if (got == 0) {
      // A FIFO no one has opened for writing reads as ended at once: wait for a writer.
      if (!text.empty()) break;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      throw refusal(shown, std::strerror(errno));
    }
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, text.empty() ? IcsPipeFirstByteMs : IcsPipeSilenceMs);
    if (ready == 0) {
      throw refusal(shown, text.empty() ? "nothing came from the pipe (no program writes to it)"
                                        : "the pipe stopped for 30 seconds before its end");
    }
    if (ready < 0 && errno != EINTR) throw refusal(shown, std::strerror(errno));
    if (got == 0 && (wait.revents & POLLHUP) && !(wait.revents & POLLIN)) break;
  }
  return text;
}

}  // namespace

IcsFileText::IcsFileText(const std::string& path, const std::string& shown) : shown_(shown) {
  // Opened without waiting: a FIFO with no writer would otherwise hold the open for ever.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw refusal(shown, std::strerror(errno));
  try {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) throw refusal(shown, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw refusal(shown, "a folder");
    const bool pipe = S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
    if (!S_ISREG(info.st_mode) && !pipe) throw refusal(shown, "a device, not a file");
    if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > MaxIcsFileBytes) {
      throw refusal(shown, "larger than 64 MiB");
    }
    if (pipe) {
      pipeText_ = pipeText(fd_, shown);
      pipe_.emplace(pipeText_);
    }
    refuseWhatCannotFit(pipe ? pipeText_.size() : static_cast<std::size_t>(info.st_size), shown);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

IcsFileText::~IcsFileText() {
  ::close(fd_);
}

void IcsFileText::fail(const std::string& why) {
  if (failure_.empty()) failure_ = "cannot read " + shown_ + ": " + why;
}

void IcsFileText::restart() {
  if (pipe_) {
    pipe_->restart();
    return;
  }
  read_ = 0;
  if (failure_.empty() && ::lseek(fd_, 0, SEEK_SET) != 0) fail(std::strerror(errno));
}

bool IcsFileText::next(std::string& text) {
  if (pipe_) return pipe_->next(text);
  if (!failure_.empty()) return false;
  const std::size_t had = text.size();
  text.resize(had + PieceBytes);
  ssize_t got = 0;
  do {
    got = ::read(fd_, text.data() + had, PieceBytes);
  } while (got < 0 && errno == EINTR);
  if (got < 0) fail(std::strerror(errno));
  text.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
  if (got <= 0) return false;
  read_ += static_cast<std::size_t>(got);
  if (read_ > MaxIcsFileBytes) {
    fail("larger than 64 MiB");
    text.resize(had);
    return false;
  }
  return true;
}

}  // namespace jk
