#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "hosts/printing/paper_size.h"
#include "hosts/printing/print_report.h"
#include "platform/host.h"

namespace jk {

// Appends the raw printer bytes to a file or device, flushed at every line end so that a failure
// shows at once. Opened at a job's first byte.
class FilePrinterDevice : public PrinterDevice {
 public:
  explicit FilePrinterDevice(std::filesystem::path path, PrintReport report = {})
      : path_(std::move(path)), report_(std::move(report)) {}
  ~FilePrinterDevice() override;
  void write(std::string_view bytes) override;
  void endJob() override;
  const std::filesystem::path& path() const { return path_; }

 private:
  void flush();
  std::filesystem::path path_;
  PrintReport report_;
  std::int64_t jobBytes_ = 0;
  int fd_ = -1;
  std::string pending_;
};

// Makes the device for a --printer destination: "file:PATH" (the raw bytes), "lp", "lp:QUEUE" or
// "pdf:DIR" ("pdf:" alone is the current folder), the last two laying their pages out on `paper`.
// Each finished job is told to `report` when one is given. Throws std::invalid_argument with a
// one-line reason for a destination that cannot be used.
std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& destination, PaperSize paper,
                                                 PrintReport report = {});

}  // namespace jk
