/*
 * Makes a FIFO and drains it from a background thread at a set pace, stopping early if asked. The
 * byte count belongs to the thread while it runs, so it is read through join().
 */
#include "support/fifo_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace jk::test {

FifoReader::FifoReader() {
  fifo_ = folder_ / "printer";
  if (::mkfifo(fifo_.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
}

FifoReader::~FifoReader() {
  join();
}

void FifoReader::start(std::size_t total, std::size_t chunk, std::chrono::milliseconds pause) {
  // Assigning over a thread that is still joinable would end the process.
  join();
  read_ = 0;
  reader_ = std::thread([this, total, chunk, pause] {
    // Blocks until a writer opens the FIFO, so join() waits for that too.
    const int fd = ::open(fifo_.c_str(), O_RDONLY);
    std::string buffer(chunk, '\0');
    while (fd >= 0 && read_ < total) {
      const ssize_t n = ::read(fd, buffer.data(), std::min(chunk, total - read_));
      if (n <= 0) break;
      read_ += static_cast<std::size_t>(n);
      std::this_thread::sleep_for(pause);
    }
    if (fd >= 0) ::close(fd);
  });
}

std::size_t FifoReader::join() {
  if (reader_.joinable()) reader_.join();
  return read_;
}

}  // namespace jk::test
