#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jk {

// The folder that holds the program's data files (the twelve month files) and the file services
// on them. A month file is open only inside a read; a whole file is written in one call that
// never leaves the previous file damaged. Failures throw PlatformFailure, whose text names the
// file and the cause.
class FileStore {
 public:
  // Told the folder once, when the program first reads one of its files, so that the host
  // can say where the data lives.
  using FirstRead = std::function<void(const std::filesystem::path& folder)>;

  explicit FileStore(std::filesystem::path folder, FirstRead firstRead = {});
  ~FileStore();
  FileStore(FileStore&& other) noexcept;
  FileStore& operator=(FileStore&&) = delete;
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // Where the file of that name lives: the exact name, or else the one file whose name differs
  // only in case (a file copied from a disk that does not keep case). Without either, the exact
  // name in the folder.
  std::filesystem::path locate(std::string_view name) const;

  // Opens the named file for reading. False when there is no such file; a file that exists but
  // cannot be opened is a failure.
  bool openForReading(std::string_view name);
  // The rest of the open file's bytes.
  std::string readAll();
  // Closes whatever file is still open.
  void closeAll();

  // Replaces the named file (found as locate() finds it) with exactly these bytes. The bytes go
  // to a new file beside it, reach the disk, and only then take the old file's place; on any
  // failure the new file is removed and the old one stays as it was. An old file that may not be
  // written is a failure too.
  void writeWholeFile(std::string_view name, std::string_view bytes);

  // The name of the new file a save of `name` writes first.
  static std::string pendingName(std::string_view name);

 private:
  std::filesystem::path folder_;
  FirstRead firstRead_;
  int readFd_ = -1;
  std::string readName_;  // the open file's name, for its failures
};

}  // namespace jk
