#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "system/system_calls.h"

namespace jk {

// A file written whole under a name of its own in the folder of the file it is to become, and
// given that name only once all of it is on the disk, so that whatever cuts the write off, the
// name keeps the old file (or none). Every careful write of a whole file goes through it: a
// month file's save, a command's output, a new numbered file. The calls return 0 or an errno.
class ReplacementFile {
 public:
  explicit ReplacementFile(SystemCalls& calls) : calls_(calls) {}
  ~ReplacementFile() { abandon(); }
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Makes the file at `path`, exclusively and never through a link (EEXIST when the name is
  // taken), and locks it for as long as it is written, so that no other run takes it for a
  // leftover. With `old` (the file it replaces) it takes the old file's permission bits and,
  // where the process may give them, its owner and group; otherwise a new file's.
  int create(const std::filesystem::path& path, const struct stat* old = nullptr);
  int write(std::string_view bytes);
  // Brings what was written to the disk, so that putInPlace has only the name left to give.
  int sync();
  // Brings it to the disk and gives it the name `target`: in place of what stands there, or,
  // with `replace` false, only where nothing does (EEXIST). The folder's new entry is then
  // brought to the disk as well.
  int putInPlace(const std::filesystem::path& target, bool replace = true);
  // Closes and removes it, unless it has been put in place.
  void abandon();

  const std::filesystem::path& path() const { return path_; }

 private:
  int keepOwner(const struct stat& old);

  SystemCalls& calls_;
  std::filesystem::path path_;
  int fd_ = -1;
  bool synced_ = false;
};

// Where a whole file of that name is written: links followed to the file they lead to (the
// links stay). 0, or the errno of the step that failed.
int followLinks(SystemCalls& calls, std::filesystem::path& path);

// Removes the replacement files in `folder` (names that `isLeftover` accepts) that writes cut
// off left behind: plain files that no running write holds locked.
void clearLeftovers(SystemCalls& calls, const std::filesystem::path& folder,
                    const std::function<bool(std::string_view name)>& isLeftover);

// "it is a folder, not a plain file" and the like, for what stands at a file's name.
std::string notPlainFile(mode_t mode);

}  // namespace jk
