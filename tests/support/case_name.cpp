/*
 * Builds a test case's name from its index and the letters and digits of its printed value, cut
 * off at 48 or 49 characters.
 */
#include "support/case_name.h"

#include <cctype>

namespace jk::test {

std::string caseName(std::size_t index, const std::string& printed) {
  constexpr std::size_t Longest = 48;
  std::string name = std::to_string(index);
  // True at the start, so that an underscore parts the index from the value.
  bool gap = true;
  for (const char c : printed) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
    if (name.size() >= Longest) break;
  }
  return name;
}

}  // namespace jk::test
