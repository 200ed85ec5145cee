#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace jk {

// The folder that holds the program's data files (the twelve month files), and the operations
// on whole files that the file services need.
class FileStore {
 public:
  explicit FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  // Closes whatever file is still open (files are open only inside a read or write loop).
  void closeAll() {}

 private:
  std::filesystem::path folder_;
};

}  // namespace jk
