#include "printing/file_printer_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "printing/destination_output.h"
#include "system/shown_text.h"

namespace jk {

FilePrinterDevice::~FilePrinterDevice() {
  if (fd_ >= 0) ::close(fd_);
}

void FilePrinterDevice::open() {
  DestinationWait wait(hook_, patience_);
  for (;;) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ >= 0) return;
    const int error = errno;
    struct stat st {};
    // A FIFO opened without blocking says ENXIO until someone reads it.
    const bool noReaderYet =
        error == ENXIO && ::stat(path_.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    if (!noReaderYet && error != EINTR) {
      throw PlatformFailure("cannot open " + cutPath(path_.string()) + ": " + std::strerror(error));
    }
    wait.waitOn(-1, 0);
  }
}

void FilePrinterDevice::write(std::string_view bytes) {
  if (fd_ < 0) open();
  pending_ += bytes;
  jobBytes_ += static_cast<std::int64_t>(bytes.size());
  if (bytes.find('\n') != std::string_view::npos) flush();
}

void FilePrinterDevice::flush() {
  const std::string bytes = std::move(pending_);
  pending_.clear();  // what could not be written is not written again with the next job
  try {
    DestinationWait wait(hook_, patience_);
    writeToDestination(fd_, bytes, wait, taken_, path_.string());
  } catch (const PlatformFailure&) {
    closeJob();
    throw;
  }
}

// A job that failed starts again from opening the destination: a reader may have come back.
void FilePrinterDevice::closeJob() {
  ::close(fd_);
  fd_ = -1;
  jobBytes_ = 0;
  taken_ = 0;
}

void FilePrinterDevice::endJob() {
  if (fd_ < 0) return;
  const std::int64_t bytes = jobBytes_;
  flush();
  try {
    DestinationWait wait(hook_, patience_);
    waitUntilRead(fd_, wait, taken_);
  } catch (const PlatformFailure&) {
    closeJob();
    throw;
  }
  const int fd = fd_;
  fd_ = -1;
  jobBytes_ = 0;
  taken_ = 0;
  if (::close(fd) != 0) {
    throw PlatformFailure("cannot write " + cutPath(path_.string()) + ": " + std::strerror(errno));
  }
  if (report_) report_("printed " + std::to_string(bytes) + " bytes to " + path_.string());
}

}  // namespace jk
