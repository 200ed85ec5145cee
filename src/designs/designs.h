#pragma once
#include "platform/screen.h"

namespace jk {

// One drawing per picture, each in a file of its own named after it; the catalogue
// (design_catalogue.h) names them and gives their slots.
void drawBells(Screen& screen);
void drawCabin(Screen& screen);
void drawCake(Screen& screen);
void drawChristmasTree(Screen& screen);
void drawComputer(Screen& screen);
void drawDog(Screen& screen);
void drawDredl(Screen& screen);
void drawGift(Screen& screen);
void drawHeart(Screen& screen);
void drawJackOlantern(Screen& screen);
void drawMountains(Screen& screen);
void drawOwl(Screen& screen);
void drawSnowman(Screen& screen);
void drawUnicorn(Screen& screen);
void drawPenguin(Screen& screen);
void drawRose(Screen& screen);
void drawFirecracker(Screen& screen);
void drawCactus(Screen& screen);
void drawEaster(Screen& screen);
void drawMothersDay(Screen& screen);
void drawShuttle(Screen& screen);
void drawBalloon(Screen& screen);
void drawClover(Screen& screen);
void drawAirplane(Screen& screen);
void drawPoinsetta(Screen& screen);
void drawBird(Screen& screen);
void drawLoribird(Screen& screen);
void drawEagle(Screen& screen);

}  // namespace jk
