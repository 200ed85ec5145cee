#include "frontends/web/browser/browser_file_store.h"

#include <string>

#include "frontends/web/browser/page_bridge.h"
#include "platform/failure.h"

namespace jk {

bool BrowserFileStore::readFile(std::string_view name, const Take& take) {
  const std::optional<std::string> bytes = page::storedFile(name);
  if (!bytes) return false;
  take(*bytes);
  return true;
}

void BrowserFileStore::writeWholeFile(std::string_view name, std::string_view bytes) {
  if (const auto refusal = page::storeFile(name, bytes)) {
    throw PlatformFailure("cannot save " + std::string(name) +
                          " in the browser's storage: " + *refusal);
  }
}

}  // namespace jk
