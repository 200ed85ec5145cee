#pragma once
#include "occasions/occasion_month.h"
#include "occasions/occasion_table.h"
#include "platform/platform.h"

namespace jk {

// Shows "Loading JAN..." and reads the current month's file. A month without a file starts as
// 80 empty entries; a file that cannot be read or ends early is a failure.
OccasionTable loadOccasions(Platform& platform, const OccasionMonth& month);

// Reads the named month file of the store: 80 empty entries when there is none; a file that
// cannot be read or ends early is a failure.
OccasionTable readOccasionFile(FileStore& files, const std::string& name);

// Shows "Saving JAN...", saves the edits (`edited`, changed from what was `read`) onto the
// month's file as it is now, and switches to the graphics mode: another program's entries saved
// meanwhile stay (mergeEdits), and one that finds no room is named in the host's report. Returns
// the table saved. A save that fails leaves the previous file as it was.
OccasionTable saveOccasions(Platform& platform, const OccasionMonth& month,
                            const OccasionTable& read, const OccasionTable& edited);

}  // namespace jk
