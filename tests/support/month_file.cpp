/*
 * Each entry goes between its quotes unchanged, and entries past the eightieth are dropped.
 */
#include "support/month_file.h"

namespace jk::test {

std::string monthFileBytes(const std::vector<std::string>& entries) {
  std::string bytes;
  for (std::size_t i = 0; i < 80; ++i) {
    bytes += '"' + (i < entries.size() ? entries[i] : std::string()) + "\"\r\n";
  }
  return bytes;
}

}  // namespace jk::test
