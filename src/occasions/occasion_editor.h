#pragma once
#include <string>

#include "occasions/occasion_month.h"
#include "occasions/occasion_table.h"
#include "platform/platform.h"

namespace jk {

// What the editor keeps from one command to the next while a month is being edited.
struct EditingState {
  std::string dayText;  // the day typed for the last edit
};

// Runs the command row of the list screen (E edit, D delete) until Escape. Each command changes
// the table only once all its questions have been answered.
void editOccasionList(Platform& platform, const OccasionMonth& month, OccasionTable& table);

// Asks an entry number, a name and (for a name) its day, then stores "name/day" or empties it.
void editOccasion(Platform& platform, const OccasionMonth& month, OccasionTable& table,
                  EditingState& editing);
// Asks an entry number and empties that entry.
void deleteOccasion(Platform& platform, const OccasionMonth& month, OccasionTable& table);

}  // namespace jk
