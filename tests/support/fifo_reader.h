#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace jk::test {

// A FIFO in a fresh folder, to be given as the printer (file:PATH), and a reader for it that
// takes `chunk` bytes at a time, `pause` apart, `total` in all, then closes its end.
class FifoReader {
 public:
  FifoReader();
  ~FifoReader();
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  const std::filesystem::path& path() const { return fifo_; }
  void start(std::size_t total, std::size_t chunk = 512,
             std::chrono::milliseconds pause = std::chrono::milliseconds(0));
  // Waits for the reader to close; returns the bytes it read.
  std::size_t join();

 private:
  TempFolder folder_{"fifo"};
  std::filesystem::path fifo_;
  std::thread reader_;
  std::size_t read_ = 0;
};

}  // namespace jk::test
