/*
 * Sends bytes to an open descriptor and, for a pipe, waits until the reader has emptied it. Both
 * loops hand their waiting to the caller's DestinationWait and tell it of progress. `taken`
 * carries the byte count from the writing to the waiting, so that a closed reader can be reported
 * with what it really read.
 */
#include "printing/destination_output.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "system/sigpipe_held.h"

namespace jk {

namespace {

// Bytes written into a pipe or FIFO that its reader has not read (0 for anything else).
int unreadBytes(int fd) {
  int unread = 0;
  return ::ioctl(fd, FIONREAD, &unread) == 0 ? unread : 0;
}

[[noreturn]] void readerClosed(std::int64_t taken) {
  throw DestinationClosed("printer closed the connection after " + groupedNumber(taken) + " bytes");
}

}  // namespace

std::string groupedNumber(std::int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  // 1234567 gets its commas from the right: 1234,567, then 1,234,567. The sign is added
  // afterwards, so it never counts as a digit.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return n < 0 ? "-" + digits : digits;
}

void writeToDestination(int fd, std::string_view bytes, DestinationWait& wait, std::int64_t& taken,
                        const std::string& name) {
  // SIGPIPE would by default end the process; held, a lost reader shows up as EPIPE below.
  const SigpipeHeld held;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      taken += n;
      wait.progressed();
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      wait.waitOn(fd, POLLOUT);
    } else if (n < 0 && errno == EPIPE) {
      // With 5000 taken and 1200 unread, the message says 3,800.
      readerClosed(taken - unreadBytes(fd));  // what stood in the pipe is lost with it
    } else if (n == 0 || errno != EINTR) {
      // A zero-byte write sets no errno, hence EIO. EINTR matches no branch and the loop tries
      // again.
      throw PlatformFailure("cannot write " + name + ": " + std::strerror(n == 0 ? EIO : errno));
    }
  }
}

void waitUntilRead(int fd, DestinationWait& wait, std::int64_t taken) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) return;
  for (int before = -1, unread = unreadBytes(fd); unread > 0;
       before = unread, unread = unreadBytes(fd)) {
    // Even with no events requested, poll reports POLLERR once a pipe's last reader has gone.
    pollfd reader{fd, 0, 0};
    ::poll(&reader, 1, 0);
    if (reader.revents & POLLERR) readerClosed(taken - unread);
    if (unread != before) wait.progressed();
    wait.waitOn(fd, 0);  // wakes early when the reader closes
  }
}

}  // namespace jk
