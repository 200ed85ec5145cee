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
  } catch (const HostClosed&) {
    // The window went away mid-list: keep every edit that was finished, then end.
    saveOccasions(platform, month, table);
    throw;
  }
  platform.screen().clear();
  saveOccasions(platform, month, table);
  offerOccasionSheet(platform, month, table);
}

}  // namespace jk
