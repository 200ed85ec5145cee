#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace jk {

// Names as a sentence's list: "year, month or calendar" (with "or"), "sheet and year" (with
// "and").
inline std::string nameList(const std::vector<std::string_view>& names, std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " " + std::string(last) + " " : ", ";
    list += names[i];
  }
  return list;
}

}  // namespace jk
