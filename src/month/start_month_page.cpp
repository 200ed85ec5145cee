/*
 * Clears the screen, runs selectDesign, then draws the month page over the result.
 */
#include "designs/select_design.h"
#include "month/month_page.h"

namespace jk {

void startMonthPage(Platform& platform, const ProgramState& state) {
  platform.screen().clear();
  selectDesign(platform);
  drawMonthPage(platform, state);
}

}  // namespace jk
