#include "month/month_page.h"
#include "month/page_editor.h"

namespace jk {

void drawMonthPage(Platform& platform, const ProgramState& state) {
  drawMonthPageLayout(platform.screen(), state);
  editMonthPage(platform);
}

}  // namespace jk
