#include <gtest/gtest.h>

#include "designs/draw_design.h"
#include "platform/screen.h"

namespace jk {
namespace {

struct Extent {
  int slot;
  const char* name;
  int x0, x1, y0, y1;
};

void PrintTo(const Extent& e, std::ostream* out) {
  *out << "slot " << e.slot << " " << e.name << " x " << e.x0 << ".." << e.x1 << " y " << e.y0
       << ".." << e.y1;
}

// Where each picture may set pixels.
constexpr Extent Extents[] = {
    {6, "BELLS", 54, 132, 4, 35},        {7, "CABIN", 42, 120, 1, 31},
    {8, "CAKE", 80, 140, 0, 23},         {9, "CHRISTMAS TREE", 66, 122, 1, 34},
    {10, "COMPUTER", 64, 162, 1, 35},    {11, "DOG", 80, 122, 1, 29},
    {12, "DREDL", 70, 118, 6, 30},       {13, "GIFT", 60, 180, 2, 30},
    {14, "HEART", 74, 144, 3, 31},       {15, "JACK O'LANTERN", 80, 140, 1, 30},
    {16, "MOUNTAINS", 40, 200, 7, 30},   {17, "OWL", 62, 147, 1, 34},
    {18, "SNOWMAN", 92, 130, 5, 33},     {19, "UNICORN", 46, 145, 1, 31},
    {20, "PENGUIN", 98, 135, 1, 35},     {21, "ROSE", 42, 142, 1, 40},
    {22, "FIRECRACKER", 55, 144, 1, 32}, {23, "CACTUS", 40, 161, 1, 32},
    {24, "EASTER", 41, 180, 4, 30},      {25, "MOTHER'S DAY", 62, 119, 4, 28},
    {26, "SHUTTLE", 41, 177, 1, 31},     {27, "BALLOON", 75, 115, 1, 32},
    {28, "CLOVER", 83, 117, 6, 35},      {29, "AIRPLANE", 46, 152, 1, 33},
    {30, "POINSETTA", 72, 140, 1, 33},   {31, "BIRD", 46, 160, 1, 34},
    {32, "LORIBIRD", 48, 137, 3, 34},    {33, "EAGLE", 70, 130, 1, 34},
};

class DesignExtent : public ::testing::TestWithParam<Extent> {};

TEST_P(DesignExtent, StaysInsideItsExtentAndClearOfTheTitle) {
  const Extent& e = GetParam();
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  drawDesign(screen, e.slot);
  const auto& g = screen.graphics();
  int outside = 0;
  int lit = 0;
  for (int y = 0; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      if (!g.pixel(x, y)) continue;
      ++lit;
      const bool inside = x >= e.x0 && x <= e.x1 && y >= e.y0 && y <= e.y1;
      const bool inFrame = x >= 40 && x <= 200 && y <= 40;
      const bool clearOfTitle = !(x >= 186 && y < 16);
      if (!inside || !inFrame || !clearOfTitle) {
        if (++outside <= 5) ADD_FAILURE() << e.name << ": pixel at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(outside, 0) << e.name;
  // A leaking fill floods far more than a picture ever covers.
  EXPECT_LT(lit, (e.x1 - e.x0 + 1) * (e.y1 - e.y0 + 1)) << e.name;
}

INSTANTIATE_TEST_SUITE_P(AllDesigns, DesignExtent, ::testing::ValuesIn(Extents),
                         [](const auto& info) { return "slot" + std::to_string(info.param.slot); });

TEST(DesignCatalogue, EmptySlotsDrawNothing) {
  for (int slot : {5, 34, 35, 36, 37, 38, 39, 40}) {
    Screen screen;
    screen.setMode(ScreenMode::Graphics);
    const auto before = screen.version();
    drawDesign(screen, slot);
    EXPECT_EQ(screen.version(), before) << slot;
  }
}

}  // namespace
}  // namespace jk
