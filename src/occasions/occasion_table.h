#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace jk {

// The month's occasions: 80 texts numbered 1 to 80. The number is only a place in the list.
struct OccasionTable {
  static constexpr int Size = 80;
  // The longest text a month file can give back.
  static constexpr std::size_t MaxEntryLength = 255;

  std::array<std::string, Size> entries;

  std::string& entry(int number) { return entries[static_cast<std::size_t>(number - 1)]; }
  const std::string& entry(int number) const {
    return entries[static_cast<std::size_t>(number - 1)];
  }
  bool operator==(const OccasionTable&) const = default;
};

}  // namespace jk
