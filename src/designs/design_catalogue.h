#pragma once
#include <array>
#include <string_view>

namespace jk {

// The picture list: slots 5..40, slot 5 "NO GRAPHICS" and 34..40 "FUTURE" without a picture.
// Slots 5..22 stand in the left column (row = slot), 23..40 in the right (row = slot - 18).
inline constexpr int FirstDesignSlot = 5;
inline constexpr int LastDesignSlot = 40;
inline constexpr int NoGraphicsSlot = 5;

inline constexpr std::array<std::string_view, 36> DesignCatalogue = {
    "NO GRAPHICS", "BELLS",     "CABIN",        "CAKE",     "CHRISTMAS TREE", "COMPUTER",
    "DOG",         "DREDL",     "GIFT",         "HEART",    "JACK O'LANTERN", "MOUNTAINS",
    "OWL",         "SNOWMAN",   "UNICORN",      "PENGUIN",  "ROSE",           "FIRECRACKER",
    "CACTUS",      "EASTER",    "MOTHER'S DAY", "SHUTTLE",  "BALLOON",        "CLOVER",
    "AIRPLANE",    "POINSETTA", "BIRD",         "LORIBIRD", "EAGLE",          "FUTURE",
    "FUTURE",      "FUTURE",    "FUTURE",       "FUTURE",   "FUTURE",         "FUTURE",
};

inline constexpr std::string_view designName(int slot) {
  return DesignCatalogue[static_cast<std::size_t>(slot - FirstDesignSlot)];
}

// Columns of the list: the pointer stands one column left of the name.
inline constexpr int LeftPointerColumn = 30;
inline constexpr int RightPointerColumn = 55;
inline constexpr int RightColumnOffset = 18;

}  // namespace jk
