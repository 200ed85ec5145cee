#include "occasions/occasion_database.h"

namespace jk {

void runOccasionDatabase(Platform& platform, ProgramState& state) {
  platform.beep();
  state.currentMonthName.clear();
}

}  // namespace jk
