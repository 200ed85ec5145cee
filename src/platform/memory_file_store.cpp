/*
 * Keeps each file as a string in a map; reads work on a copy and writes replace the whole entry.
 */
#include "platform/memory_file_store.h"

#include <algorithm>

namespace jk {

bool MemoryFileStore::readFile(std::string_view name, const Take& take) {
  const auto found = files_.find(name);
  if (found == files_.end()) return false;
  const std::string bytes = found->second;  // a copy: `take` may write files
  // A piece size of 0 would never advance the loop. Ten bytes in pieces of 4 arrive as 4, 4 and 2;
  // an empty file hands over nothing yet still counts as found.
  const std::size_t piece = std::max<std::size_t>(pieceSize_, 1);
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    if (!take(std::string_view(bytes).substr(at, piece))) break;
  }
  return true;
}

void MemoryFileStore::writeWholeFile(std::string_view name, std::string_view bytes) {
  files_.insert_or_assign(std::string(name), std::string(bytes));
}

void MemoryFileStore::removeFile(std::string_view name) {
  if (const auto found = files_.find(name); found != files_.end()) files_.erase(found);
}

}  // namespace jk
