/*
 * Answers both name queries by walking the catalogue's slots in order, so neither keeps a table of
 * its own.
 */
#include "designs/design_names.h"

#include "designs/design_catalogue.h"

namespace jk {

namespace {

constexpr std::string_view NoPicture = "FUTURE";

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only a to z are folded, so "Mother's Day" finds slot 25 but its apostrophe must match
    // exactly.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string_view> pictureNames() {
  std::vector<std::string_view> names;
  for (int slot = FirstDesignSlot; slot <= LastDesignSlot; ++slot) {
    if (slot != NoGraphicsSlot && designName(slot) != NoPicture) names.push_back(designName(slot));
  }
  return names;
}

std::optional<int> designSlotNamed(std::string_view name) {
  // Slots 34 to 40 bear this name, so without this test the loop would return 34.
  if (sameLetters(name, NoPicture)) return std::nullopt;
  for (int slot = FirstDesignSlot; slot <= LastDesignSlot; ++slot) {
    if (sameLetters(name, designName(slot))) return slot;
  }
  return std::nullopt;
}

}  // namespace jk
