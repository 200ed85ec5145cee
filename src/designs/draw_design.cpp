#include "designs/draw_design.h"

#include <array>

#include "designs/designs.h"

namespace jk {

namespace {

struct DesignSlot {
  int slot;
  void (*draw)(Screen&);
};

constexpr std::array<DesignSlot, 28> DesignDrawings = {{
    {6, drawBells},        {7, drawCabin},         {8, drawCake},       {9, drawChristmasTree},
    {10, drawComputer},    {11, drawDog},          {12, drawDredl},     {13, drawGift},
    {14, drawHeart},       {15, drawJackOlantern}, {16, drawMountains}, {17, drawOwl},
    {18, drawSnowman},     {19, drawUnicorn},      {20, drawPenguin},   {21, drawRose},
    {22, drawFirecracker}, {23, drawCactus},       {24, drawEaster},    {25, drawMothersDay},
    {26, drawShuttle},     {27, drawBalloon},      {28, drawClover},    {29, drawAirplane},
    {30, drawPoinsetta},   {31, drawBird},         {32, drawLoribird},  {33, drawEagle},
}};

}  // namespace

void drawDesign(Screen& screen, int slot) {
  for (const auto& design : DesignDrawings) {
    if (design.slot == slot) design.draw(screen);
  }
}

}  // namespace jk
