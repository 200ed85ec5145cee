#pragma once
#include <string>
#include <string_view>

#include "occasions/occasion_table.h"

namespace jk {

// The bytes of a month file: each entry in double quotes on a line of its own, CR LF after each,
// nothing after the 80th line.
std::string occasionFileBytes(const OccasionTable& table);

// Reads the first 80 fields of a month file into a table. Throws PlatformFailure when the data
// end (at the end of the bytes or at a byte 26) before the 80th field is complete.
OccasionTable readOccasionFields(std::string_view bytes);

}  // namespace jk
