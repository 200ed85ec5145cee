#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/host.h"

namespace jk {

// Appends the raw printer bytes to a file or device, flushed at every line end so that a failure
// shows at once. Opened at a job's first byte.
class FilePrinterDevice : public PrinterDevice {
 public:
  explicit FilePrinterDevice(std::filesystem::path path) : path_(std::move(path)) {}
  ~FilePrinterDevice() override;
  void write(std::string_view bytes) override;
  void endJob() override;
  const std::filesystem::path& path() const { return path_; }

 private:
  void flush();
  std::filesystem::path path_;
  int fd_ = -1;
  std::string pending_;
};

// Makes the device for a --printer destination ("file:PATH"); throws std::invalid_argument with a
// one-line reason for a destination it does not know.
std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& destination);

}  // namespace jk
