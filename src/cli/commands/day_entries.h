#pragma once
#include <vector>

#include "app/calendar_products.h"
#include "cli/command_line.h"
#include "system/disk_file_store.h"
#include "system/ics_calendar.h"

namespace jk {

// What the options write into a month page's day boxes: with --occasions the month file's
// NAME/DAY entries, then each event of the --ics files that stands on a day, in order of start.
// Every month page a command draws takes its entries from here.
class DayEntries {
 public:
  // Reads every --ics file now, so that a broken one stops the command before anything is
  // written. Throws IcsError.
  explicit DayEntries(const Options& options);
  DayEntries(const DayEntries&) = delete;
  DayEntries& operator=(const DayEntries&) = delete;

  // Gives the request (its year and month set) the month file and the events of that month.
  void fill(MonthPageRequest& request);

 private:
  DiskFileStore occasions_;
  bool useOccasions_ = false;
  std::vector<IcsCalendar> calendars_;
};

}  // namespace jk
