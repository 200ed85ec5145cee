#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_store.h"
#include "platform/system_calls.h"

namespace jk {

// The month files as files in a folder on disk. A whole file is written in one call that never
// leaves the previous file damaged.
class DiskFileStore : public FileStore {
 public:
  // Told the folder once, when the program first reads one of its files, so that the host
  // can say where the data lives.
  using FirstRead = std::function<void(const std::filesystem::path& folder)>;

  // `calls` (when given) makes the system calls instead of the system itself, and must outlive
  // the store.
  explicit DiskFileStore(std::filesystem::path folder, FirstRead firstRead = {},
                         SystemCalls* calls = nullptr);
  DiskFileStore(const DiskFileStore&) = delete;
  DiskFileStore& operator=(const DiskFileStore&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // Where the file of that name lives: the exact name, or else the one file whose name differs
  // only in case (a file copied from a disk that does not keep case). Without either, the exact
  // name in the folder.
  std::filesystem::path locate(std::string_view name);

  // A file that exists but cannot be opened or read is a failure.
  bool readFile(std::string_view name, const Take& take) override;

  // The bytes go to a new file beside the old one, reach the disk, and only then take the old
  // file's place; on any failure the new file is removed and the old one stays as it was. An
  // old file that may not be written is a failure too.
  void writeWholeFile(std::string_view name, std::string_view bytes) override;

  // The name of the new file a save of `name` writes first.
  static std::string pendingName(std::string_view name);

 private:
  // Failures name the file as `name` and say why ("MAR: cannot save: ...").
  void replace(std::string_view name, const std::filesystem::path& target, std::string_view bytes);
  int createPending(std::string_view name, const std::filesystem::path& pending, mode_t mode);
  void writeAll(int fd, std::string_view bytes, std::string_view name);
  mode_t modeFor(const std::filesystem::path& target);
  void syncFolder(const std::filesystem::path& folder);

  std::filesystem::path folder_;
  FirstRead firstRead_;
  PosixCalls posix_;
  SystemCalls& calls_;
};

}  // namespace jk
