#include "occasions/occasion_database.h"

#include "occasions/occasion_editor.h"
#include "occasions/occasion_file.h"
#include "occasions/occasion_list.h"
#include "occasions/occasion_sheet.h"
#include "platform/failure.h"

namespace jk {

void runOccasionDatabase(Platform& platform, ProgramState& state) {
  OccasionTable table = loadOccasions(platform, state);
  showOccasionList(platform.screen(), state, table);
  try {
    editOccasionList(platform, state, table);
  } catch (const HostClosed&) {
    // The window went away mid-list: keep every edit that was finished, then end; a save that
    // fails now has no screen left to say so, so it goes with the close.
    try {
      saveOccasions(platform, state, table);
    } catch (const PlatformFailure& failure) {
      throw HostClosed{failure.what()};
    }
    throw;
  }
  platform.screen().clear();
  saveOccasions(platform, state, table);
  offerOccasionSheet(platform, state, table);
  state.currentMonthName.clear();
}

}  // namespace jk
