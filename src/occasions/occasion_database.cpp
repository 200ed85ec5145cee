#include "occasions/occasion_database.h"

#include "occasions/occasion_editor.h"
#include "occasions/occasion_file.h"
#include "occasions/occasion_list.h"
#include "occasions/occasion_sheet.h"
#include "platform/failure.h"

namespace jk {

void runOccasionDatabase(Platform& platform, const OccasionMonth& month) {
  OccasionTable table = loadOccasions(platform, month);
  showOccasionList(platform.screen(), month, table);
  try {
    editOccasionList(platform, month, table);
  } catch (const HostClosed& closed) {
    // The window went away mid-list: keep every edit that was finished, then end. A save that
    // fails now has no screen left to show it on: the host says why, and the run fails.
    try {
      saveOccasions(platform, month, table);
    } catch (const PlatformFailure& failure) {
      platform.host().report(failure.what());
      throw HostClosed{closed.bySignal, true};
    }
    throw;
  }
  platform.screen().clear();
  saveOccasions(platform, month, table);
  offerOccasionSheet(platform, month, table);
}

}  // namespace jk
