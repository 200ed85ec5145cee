#pragma once
#include <filesystem>
#include <string>

namespace jk::test {

// Reads a file whole (empty when it does not exist).
std::string readFile(const std::filesystem::path& path);

}  // namespace jk::test
