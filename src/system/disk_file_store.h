#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_store.h"
#include "system/replacement_file.h"
#include "system/system_calls.h"

namespace jk {

// The month files as files in a folder on disk.
//
// A read opens only a plain file (or a link to one), without waiting on it, and reads no more
// than its reader asks for. A save writes a new file of its own beside the old one (beside the
// link's target when the month file is a link), brings it to the disk and only then renames it
// over the old one, so the old file is whole until the new one is; the new file keeps the old
// one's permission bits, and its owner and group where the program may give them. Changes of one
// folder, from this program or another running copy, take turns through a lock on the folder,
// held from the read of the files changed to their writes; a new file left by a save that was
// cut off is cleared by the next save once no running save holds it.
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

  // A file that exists but is not a plain file, or cannot be opened or read, is a failure.
  bool readFile(std::string_view name, const Take& take) override;

  // A file that may not be written (read-only, not a plain file) is not replaced: a failure.
  void writeWholeFile(std::string_view name, std::string_view bytes) override;
  void changeFiles(const std::vector<std::string>& names, const Change& change) override;

  // Whether `file` in a folder is a new file that a save of `target` writes first.
  static bool isPendingName(std::string_view file, std::string_view target);

 private:
  struct Save;
  class FolderLock;
  bool readAt(const std::filesystem::path& path, std::string_view name, const Take& take);
  void change(const std::vector<std::string>& names, bool read, const Change& change);
  void findTarget(Save& save);
  void prepare(Save& save, std::string_view bytes);
  bool undo(Save& save, const FileBytes& old);
  void createPending(Save& save, ReplacementFile& file, const struct stat* old);

 protected:
  void removeFile(std::string_view name) override;

 private:
  std::filesystem::path folder_;
  FirstRead firstRead_;
  PosixCalls posix_;
  SystemCalls& calls_;
  unsigned saves_ = 0;  // numbers this store's new files
};

}  // namespace jk
