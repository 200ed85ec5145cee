/*
 * Keeps files in the page's storage and remembers in one map what each read, write or removal last
 * found or left there. A change to several files uses that memory to work out its likely result
 * and leave copies before it waits for the lock; the real change then runs under the lock.
 * Refusals by the storage become exceptions.
 */
#include "frontends/web/browser/browser_file_store.h"

#include <string>

#include "frontends/web/browser/page_bridge.h"
#include "platform/failure.h"

namespace jk {

bool BrowserFileStore::readFile(std::string_view name, const Take& take) {
  const page::StoredFile file = page::storedFile(name);
  if (file.refusal) throw PlatformFailure(*file.refusal);
  // Recorded even when the file is absent, so that a known absence differs from a name never
  // looked at.
  seen_.insert_or_assign(std::string(name), file.bytes);
  if (!file.bytes) return false;
  take(*file.bytes);
  return true;
}

void BrowserFileStore::holdForEditing(std::string_view name, bool held) {
  page::holdFile(name, held);
}

void BrowserFileStore::writeWholeFile(std::string_view name, std::string_view bytes) {
  if (const auto refusal = page::storeFile(name, bytes)) {
    throw PlatformFailure("cannot save " + std::string(name) +
                          " in the browser's storage: " + *refusal);
  }
  seen_.insert_or_assign(std::string(name), std::string(bytes));
}

namespace {

// The month files' lock, held while it lives.
class FilesLocked {
 public:
  FilesLocked() { page::lockFiles(); }
  ~FilesLocked() { page::unlockFiles(); }
  FilesLocked(const FilesLocked&) = delete;
  FilesLocked& operator=(const FilesLocked&) = delete;
};

}  // namespace

void BrowserFileStore::changeFiles(const std::vector<std::string>& names, const Change& change) {
  std::vector<FileBytes> seen;
  for (const std::string& name : names) {
    const auto found = seen_.find(name);
    // One name not yet seen leaves the list short, and the guess below is skipped.
    if (found == seen_.end()) break;
    seen.push_back(found->second);
  }
  std::vector<std::string> left;
  if (seen.size() == names.size()) {
    // The change may run again under the lock, so it must bear being called twice.
    const std::vector<FileBytes> guess = change(seen);
    for (std::size_t i = 0; i < names.size() && i < guess.size(); ++i) {
      if (!guess[i]) continue;
      page::leaveCopy(names[i], *guess[i]);
      left.push_back(names[i]);
    }
  }
  try {
    const FilesLocked locked;
    FileStore::changeFiles(names, change);
  } catch (...) {
    // The lock is already released here, as unwinding destroys it before the handler runs.
    for (const std::string& name : left) page::dropCopy(name);
    throw;
  }
}

void BrowserFileStore::removeFile(std::string_view name) {
  if (const auto refusal = page::removeFile(name)) {
    throw PlatformFailure("cannot take " + std::string(name) +
                          " away from the browser's storage: " + *refusal);
  }
  seen_.insert_or_assign(std::string(name), std::nullopt);
}

}  // namespace jk
