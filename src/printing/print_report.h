#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace jk {

// Where a destination says what became of each job (one line, for the user).
using PrintReport = std::function<void(const std::string&)>;

// "1 page", "2 pages": how a report counts a job's pages.
inline std::string pageCount(std::size_t pages) {
  return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

}  // namespace jk
