#include "platform/file_store.h"

namespace jk {

FileBytes readWholeFile(FileStore& files, std::string_view name) {
  std::string bytes;
  const bool found = files.readFile(name, [&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  if (!found) return std::nullopt;
  return bytes;
}

// A store that only this program writes, one call at a time, needs no lock: it reads, writes in
// order and puts back what it wrote when a write fails.
void FileStore::changeFiles(const std::vector<std::string>& names, const Change& change) {
  std::vector<FileBytes> before;
  for (const std::string& name : names) before.push_back(readWholeFile(*this, name));
  const std::vector<FileBytes> after = change(before);
  std::vector<std::size_t> replaced;
  try {
    for (std::size_t i = 0; i < names.size() && i < after.size(); ++i) {
      if (!after[i]) continue;
      writeWholeFile(names[i], *after[i]);
      replaced.push_back(i);
    }
  } catch (const PlatformFailure& failure) {
    std::vector<std::string> left;
    for (std::size_t i : replaced) {
      try {
        if (before[i]) {
          writeWholeFile(names[i], *before[i]);
        } else {
          removeFile(names[i]);
        }
      } catch (const PlatformFailure&) {
        left.push_back(names[i]);
      }
    }
    if (!left.empty()) throw ChangeHalfDone(failure.what(), left);
    throw;
  }
}

}  // namespace jk
