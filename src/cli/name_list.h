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

// The words of a text separated by single spaces: "year month" gives "year" and "month".
inline std::vector<std::string_view> spaceSeparated(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    words.push_back(text.substr(0, space));
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  }
  return words;
}

}  // namespace jk
