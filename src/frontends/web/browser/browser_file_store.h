#pragma once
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
  void changeFiles(const std::vector<std::string>& names, const Change& change) override;
  // The page's import refuses a file whose list is open.
  void holdForEditing(std::string_view name, bool held) override;

 protected:
  void removeFile(std::string_view name) override;
};

}  // namespace jk
