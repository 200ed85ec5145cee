#include "occasions/occasion_database.h"

#include <string>
#include <utility>

#include "occasions/occasion_editor.h"
#include "occasions/occasion_file.h"
#include "occasions/occasion_list.h"
#include "occasions/occasion_sheet.h"
#include "platform/failure.h"

namespace jk {

namespace {

// The month's file is held for editing while its list is open, however the list ends.
class HeldForEditing {
 public:
  HeldForEditing(FileStore& files, std::string name) : files_(files), name_(std::move(name)) {
    files_.holdForEditing(name_, true);
  }
  ~HeldForEditing() { files_.holdForEditing(name_, false); }
  HeldForEditing(const HeldForEditing&) = delete;
  HeldForEditing& operator=(const HeldForEditing&) = delete;

 private:
  FileStore& files_;
  std::string name_;
};

}  // namespace

void runOccasionDatabase(Platform& platform, const OccasionMonth& month) {
  OccasionTable table;
  {
    const HeldForEditing held(platform.files(), month.abbrev);
    const OccasionTable read = loadOccasions(platform, month);
    table = read;
    showOccasionList(platform.screen(), month, table);
    try {
      editOccasionList(platform, month, table);
    } catch (const HostClosed& closed) {
      // The window went away mid-list: keep every edit that was finished, then end. A save that
      // fails now has no screen left to show it on: the host says why, and the run fails.
      try {
        saveOccasions(platform, month, read, table);
      } catch (const PlatformFailure& failure) {
        platform.host().report(failure.what());
        throw HostClosed{closed.bySignal, true};
      }
      throw;
    }
    platform.screen().clear();
    table = saveOccasions(platform, month, read, table);
  }
  offerOccasionSheet(platform, month, table);
}

}  // namespace jk
