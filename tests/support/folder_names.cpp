/*
 * Lists one level of a folder and sorts the names, since directory_iterator gives entries in no
 * set order.
 */
#include "support/folder_names.h"

#include <algorithm>

namespace jk::test {

std::vector<std::string> folderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace jk::test
