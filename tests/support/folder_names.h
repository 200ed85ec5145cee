#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace jk::test {

// The names of what a folder holds (files, folders, links), sorted.
std::vector<std::string> folderNames(const std::filesystem::path& folder);

}  // namespace jk::test
