#include "app/menu_options.h"
#include "app/month_picker.h"
#include "occasions/occasion_database.h"

namespace jk {

// The occasions of the month picked; afterwards no month counts as set up.
void runEditDatabaseOption(Platform& platform, ProgramState& state) {
  clearMenuLowerArea(platform.screen());
  setCurrentMonth(state, pickMonth(platform));
  platform.screen().clear();
  runOccasionDatabase(platform, {state.currentMonthAbbrev, state.currentMonthName});
  state.currentMonthName.clear();
}

}  // namespace jk
