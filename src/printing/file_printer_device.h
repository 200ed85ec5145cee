#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/printer_device.h"
#include "printing/destination_wait.h"
#include "printing/print_report.h"

namespace jk {

// Appends the raw printer bytes to a file or device, flushed at every line end so that a failure
// shows at once. Opened at a job's first byte, without blocking: a FIFO with no reader yet is
// waited for, and a destination that takes nothing for `patience` is a failure.
class FilePrinterDevice : public PrinterDevice {
 public:
  explicit FilePrinterDevice(std::filesystem::path path, PrintReport report = {},
                             std::chrono::milliseconds patience = DestinationWait::NoAnswerLimit)
      : path_(std::move(path)), report_(std::move(report)), patience_(patience) {}
  ~FilePrinterDevice() override;
  void write(std::string_view bytes) override;
  void endJob() override;
  void setWaitHook(PrinterWaitHook hook) override { hook_ = std::move(hook); }
  const std::filesystem::path& path() const { return path_; }

 private:
  void open();
  void flush();
  void closeJob();
  std::filesystem::path path_;
  PrintReport report_;
  std::chrono::milliseconds patience_;
  PrinterWaitHook hook_;
  std::int64_t jobBytes_ = 0;  // given to the device in this job
  std::int64_t taken_ = 0;     // of those, taken by the destination
  int fd_ = -1;
  std::string pending_;
};

}  // namespace jk
