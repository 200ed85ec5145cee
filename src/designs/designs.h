#pragma once
#include "platform/screen.h"

namespace jk {

// One drawing per picture, each in a file of its own named after it.
void drawBells(Screen& screen);          // "BELLS"
void drawCabin(Screen& screen);          // "CABIN"
void drawCake(Screen& screen);           // "CAKE"
void drawChristmasTree(Screen& screen);  // "CHRISTMAS TREE"
void drawComputer(Screen& screen);       // "COMPUTER"
void drawDog(Screen& screen);            // "DOG"
void drawDredl(Screen& screen);          // "DREDL"
void drawGift(Screen& screen);           // "GIFT"
void drawHeart(Screen& screen);          // "HEART"
void drawJackOlantern(Screen& screen);   // "JACK O'LANTERN"
void drawMountains(Screen& screen);      // "MOUNTAINS"
void drawOwl(Screen& screen);            // "OWL"
void drawSnowman(Screen& screen);        // "SNOWMAN"
void drawUnicorn(Screen& screen);        // "UNICORN"
void drawPenguin(Screen& screen);        // "PENGUIN"
void drawRose(Screen& screen);           // "ROSE"
void drawFirecracker(Screen& screen);    // "FIRECRACKER"
void drawCactus(Screen& screen);         // "CACTUS"
void drawEaster(Screen& screen);         // "EASTER"
void drawMothersDay(Screen& screen);     // "MOTHER'S DAY"
void drawShuttle(Screen& screen);        // "SHUTTLE"
void drawBalloon(Screen& screen);        // "BALLOON"
void drawClover(Screen& screen);         // "CLOVER"
void drawAirplane(Screen& screen);       // "AIRPLANE"
void drawPoinsetta(Screen& screen);      // "POINSETTA"
void drawBird(Screen& screen);           // "BIRD"
void drawLoribird(Screen& screen);       // "LORIBIRD"
void drawEagle(Screen& screen);          // "EAGLE"

}  // namespace jk
