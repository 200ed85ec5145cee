#pragma once
#include <string>
#include <vector>

namespace jk::test {

// A month file as the program writes one: these entries first and empty ones after them, 80
// quoted lines, each ending in CR LF.
std::string monthFileBytes(const std::vector<std::string>& entries);

}  // namespace jk::test
