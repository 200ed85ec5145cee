#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace jk {

// The names of the 28 pictures, in the order of the list.
std::vector<std::string_view> pictureNames();

// The list slot of a picture named in any mix of capitals and small letters; "NO GRAPHICS"
// gives its own slot. Nothing for a name that is not in the list ("FUTURE" is no picture).
std::optional<int> designSlotNamed(std::string_view name);

}  // namespace jk
