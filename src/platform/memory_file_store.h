#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/file_store.h"

namespace jk {

// Files kept in memory, by name: for tests and for hosts that keep their files elsewhere.
class MemoryFileStore : public FileStore {
 public:
  // Pieces a read hands over are at most `pieceSize` bytes long.
  explicit MemoryFileStore(std::size_t pieceSize = 4096) : pieceSize_(pieceSize) {}

  bool readFile(std::string_view name, const Take& take) override;
  void writeWholeFile(std::string_view name, std::string_view bytes) override;

  std::map<std::string, std::string, std::less<>>& files() { return files_; }

 protected:
  void removeFile(std::string_view name) override;

 private:
  std::size_t pieceSize_;
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace jk
