#pragma once
#include "platform/platform.h"
#include "platform/program_state.h"

namespace jk {

// EDIT DATABASE for the month just picked: load its occasions, edit them, save on Escape, offer
// the printed sheet. Leaves the month counted as not set up.
void runOccasionDatabase(Platform& platform, ProgramState& state);

}  // namespace jk
