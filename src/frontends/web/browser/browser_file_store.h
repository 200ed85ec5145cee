#pragma once
#include <map>
#include <string>

#include "platform/file_store.h"

namespace jk {

// The occasion files in the browser's own storage (IndexedDB, kept by the page's script), byte
// for byte as on disk. A save reaches the storage in one transaction before it returns: when the
// storage refuses it (full, or not allowed), the previous file stays as it was and the save is a
// failure. Each read goes to the storage (another tab may have saved since); a stored record that
// holds no file is a failure saying so.
class BrowserFileStore : public FileStore {
 public:
  bool readFile(std::string_view name, const Take& take) override;
  void writeWholeFile(std::string_view name, std::string_view bytes) override;
  // Under the lock every tab of the page takes turns with, as two programs do on one folder.
  // What the change makes of the files as this tab last saw them is left in the synchronous
  // storage first, so that a tab closed while it waits for the lock finishes the save on its
  // next start where no other tab has written the files since.
  void changeFiles(const std::vector<std::string>& names, const Change& change) override;
  // The page's import refuses a file whose list is open.
  void holdForEditing(std::string_view name, bool held) override;

 protected:
  void removeFile(std::string_view name) override;

 private:
  std::map<std::string, FileBytes, std::less<>> seen_;  // each file as last read or written
};

}  // namespace jk
