#pragma once
#include <filesystem>
#include <string>

namespace jk {

// The folders a desktop keeps a user's files in, as the XDG base and user directories name
// them.
struct UserFolders {
  std::filesystem::path data;       // $XDG_DATA_HOME/jkcal, by default ~/.local/share/jkcal
  std::filesystem::path pictures;   // the pictures folder of user-dirs.dirs, else the home folder
  std::filesystem::path documents;  // the documents folder of user-dirs.dirs, else the home folder
};

// Read from the environment and ~/.config/user-dirs.dirs; changes nothing on disk.
UserFolders userFolders();

}  // namespace jk
