#pragma once
#include "occasions/occasion_month.h"
#include "occasions/occasion_table.h"
#include "platform/platform.h"

namespace jk {

// Asks whether the month's sheet is wanted; "Y" or "y" prints it, any other key does not.
// Leaves the display in the graphics mode with a cleared screen.
void offerOccasionSheet(Platform& platform, const OccasionMonth& month, const OccasionTable& table);

// The sheet itself: the title, the headings and the 80 entries in two columns of 40.
void printOccasionSheet(Printer& printer, const OccasionMonth& month, const OccasionTable& table);

}  // namespace jk
