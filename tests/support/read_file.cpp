/*
 * Reads in binary mode, so that bytes such as CR LF arrive unchanged.
 */
#include "support/read_file.h"

#include <fstream>
#include <sstream>

namespace jk::test {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace jk::test
