#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "designs/designs.h"
#include "platform/screen.h"

namespace jk {

// The box of pixels a picture's drawing may set, inside the picture frame (x 40..200, y 0..40).
struct PictureExtent {
  int x0 = 0, x1 = -1, y0 = 0, y1 = -1;  // empty: no picture
};

// One slot of the picture list: its name, where its drawing stays, and the drawing.
struct Design {
  int slot;
  std::string_view name;
  PictureExtent extent;
  void (*draw)(Screen&);  // nullptr: a slot without a picture
};

// The picture list: slots 5..40, slot 5 "NO GRAPHICS" and 34..40 "FUTURE" without a picture.
// Slots 5..22 stand in the left column (row = slot), 23..40 in the right (row = slot - 18).
inline constexpr int FirstDesignSlot = 5;
inline constexpr int LastDesignSlot = 40;
inline constexpr int NoGraphicsSlot = 5;

inline constexpr std::array<Design, 36> DesignCatalogue = {{
    {5, "NO GRAPHICS", {}, nullptr},
    {6, "BELLS", {54, 132, 4, 35}, drawBells},
    {7, "CABIN", {42, 120, 1, 31}, drawCabin},
    {8, "CAKE", {80, 140, 0, 23}, drawCake},
    {9, "CHRISTMAS TREE", {66, 122, 1, 34}, drawChristmasTree},
    {10, "COMPUTER", {64, 162, 1, 35}, drawComputer},
    {11, "DOG", {80, 122, 1, 29}, drawDog},
    {12, "DREDL", {70, 118, 6, 30}, drawDredl},
    {13, "GIFT", {60, 180, 2, 30}, drawGift},
    {14, "HEART", {74, 144, 3, 31}, drawHeart},
    {15, "JACK O'LANTERN", {80, 140, 1, 30}, drawJackOlantern},
    {16, "MOUNTAINS", {40, 200, 7, 30}, drawMountains},
    {17, "OWL", {62, 147, 1, 34}, drawOwl},
    {18, "SNOWMAN", {92, 130, 5, 33}, drawSnowman},
    {19, "UNICORN", {46, 145, 1, 31}, drawUnicorn},
    {20, "PENGUIN", {98, 135, 1, 35}, drawPenguin},
    {21, "ROSE", {42, 142, 1, 40}, drawRose},
    {22, "FIRECRACKER", {55, 144, 1, 32}, drawFirecracker},
    {23, "CACTUS", {40, 161, 1, 32}, drawCactus},
    {24, "EASTER", {41, 180, 4, 30}, drawEaster},
    {25, "MOTHER'S DAY", {62, 119, 4, 28}, drawMothersDay},
    {26, "SHUTTLE", {41, 177, 1, 31}, drawShuttle},
    {27, "BALLOON", {75, 115, 1, 32}, drawBalloon},
    {28, "CLOVER", {83, 117, 6, 35}, drawClover},
    {29, "AIRPLANE", {46, 152, 1, 33}, drawAirplane},
    {30, "POINSETTA", {72, 140, 1, 33}, drawPoinsetta},
    {31, "BIRD", {46, 160, 1, 34}, drawBird},
    {32, "LORIBIRD", {48, 137, 3, 34}, drawLoribird},
    {33, "EAGLE", {70, 130, 1, 34}, drawEagle},
    {34, "FUTURE", {}, nullptr},
    {35, "FUTURE", {}, nullptr},
    {36, "FUTURE", {}, nullptr},
    {37, "FUTURE", {}, nullptr},
    {38, "FUTURE", {}, nullptr},
    {39, "FUTURE", {}, nullptr},
    {40, "FUTURE", {}, nullptr},
}};

constexpr const Design& designAt(int slot) {
  return DesignCatalogue[static_cast<std::size_t>(slot - FirstDesignSlot)];
}
constexpr std::string_view designName(int slot) {
  return designAt(slot).name;
}

// Columns of the list: the pointer stands one column left of the name.
inline constexpr int LeftPointerColumn = 30;
inline constexpr int RightPointerColumn = 55;
inline constexpr int RightColumnOffset = 18;

}  // namespace jk
