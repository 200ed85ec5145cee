/*
 * Appends printer bytes to a file that is opened by a job's first write and closed by endJob().
 * Bytes gather in pending_ until a write brings a newline, which sends everything gathered,
 * including what follows the newline.
 */
#include "hosts/printer_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/failure.h"

namespace jk {

FilePrinterDevice::~FilePrinterDevice() {
  if (fd_ >= 0) ::close(fd_);
}

void FilePrinterDevice::write(std::string_view bytes) {
  if (fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) throw PlatformFailure("printer: cannot open " + path_.string() + ": " + std::strerror(errno));
  }
  pending_ += bytes;
  if (bytes.find('\n') != std::string_view::npos) flush();
}

void FilePrinterDevice::flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    // A signal arrived before anything was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Dropped so that the next write does not send the failed job's bytes again.
      pending_.clear();
      throw PlatformFailure("printer: cannot write " + path_.string() + ": " + std::strerror(errno));
    }
    done += static_cast<std::size_t>(n);
  }
  pending_.clear();
}

void FilePrinterDevice::endJob() {
  if (fd_ < 0) return;
  flush();
  ::close(fd_);
  fd_ = -1;
}

std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& destination) {
  // "file:out.txt" gives the path "out.txt"; "file:" alone names no path and is refused.
  if (destination.rfind("file:", 0) == 0 && destination.size() > 5) {
    return std::make_unique<FilePrinterDevice>(destination.substr(5));
  }
  throw std::invalid_argument("unknown printer destination '" + destination +
                              "' (use file:PATH, lp, lp:QUEUE or pdf:DIR)");
}

}  // namespace jk
