#pragma once
#include "occasions/occasion_month.h"
#include "platform/platform.h"

namespace jk {

// EDIT DATABASE for the month just picked: load its occasions, edit them, save on Escape, offer
// the printed sheet.
void runOccasionDatabase(Platform& platform, const OccasionMonth& month);

}  // namespace jk
