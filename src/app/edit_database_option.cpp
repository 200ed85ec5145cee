#include "app/menu_options.h"
#include "app/month_picker.h"

namespace jk {

void runEditDatabaseOption(Platform& platform, ProgramState& state) {
  clearMenuLowerArea(platform.screen());
  pickMonth(platform, state, PickerMode::OccasionDatabase);
}

}  // namespace jk
