/*
 * Turns the XDG environment variables and the entries of user-dirs.dirs into three folders. Each
 * lookup has a fallback, and the chain ends at the home folder, or at / when HOME holds no
 * absolute path.
 */
#include "system/user_folders.h"

#include <cstdlib>
#include <fstream>

namespace jk {

namespace {

namespace fs = std::filesystem;

// An unset, empty or relative value gives an empty path, which the callers take as the cue for
// their default.
fs::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? fs::path(value) : fs::path();
}

fs::path homeFolder() {
  const fs::path home = environmentPath("HOME");
  return home.empty() ? fs::path("/") : home;
}

// One entry of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path in quotes.
fs::path userDirectory(const std::string& key) {
  fs::path config = environmentPath("XDG_CONFIG_HOME");
  if (config.empty()) config = homeFolder() / ".config";
  std::ifstream file(config / "user-dirs.dirs");
  std::string line;
  const std::string prefix = key + "=\"";
  while (std::getline(file, line)) {
    // The one extra character keeps the opening quote, which ends the prefix, from passing as the
    // closing one.
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') {
      continue;
    }
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    fs::path folder;
    if (value.rfind("$HOME", 0) == 0) {
      value.erase(0, 5);
      // Joined as text: the rest, such as /Pictures, is absolute, and the path operator / would
      // drop the home folder.
      folder = homeFolder().string() + value;
    } else if (!value.empty() && value[0] == '/') {
      folder = value;
    }
    std::error_code ec;
    if (!folder.empty() && fs::is_directory(folder, ec)) return folder;
  }
  return homeFolder();
}

}  // namespace

UserFolders userFolders() {
  fs::path data = environmentPath("XDG_DATA_HOME");
  if (data.empty()) data = homeFolder() / ".local" / "share";
  return {data / "jkcal", userDirectory("XDG_PICTURES_DIR"), userDirectory("XDG_DOCUMENTS_DIR")};
}

}  // namespace jk
