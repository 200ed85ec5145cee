#include "app/menu_options.h"
#include "designs/select_design.h"

namespace jk {

// A new picture under the month last set up; refused while no month is set up.
void runSelectGraphicsOption(Platform& platform, ProgramState& state) {
  if (state.currentMonthName.empty()) {
    platform.screen().clear();
    platform.beep();
    return;
  }
  selectDesign(platform);
  runMonthPage(platform, state);
}

}  // namespace jk
