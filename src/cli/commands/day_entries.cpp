#include "cli/commands/day_entries.h"

namespace jk {

DayEntrySource moreDayEntries(const Options&) {
  return {};
}

}  // namespace jk
