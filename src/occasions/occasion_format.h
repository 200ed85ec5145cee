#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "occasions/occasion_table.h"

namespace jk {

// The bytes of a month file: each entry in double quotes on a line of its own, CR LF after each,
// nothing after the 80th line.
std::string occasionFileBytes(const OccasionTable& table);

// Reads the fields of a month file as its bytes arrive, and no further than the 80th field:
// however long the file, it keeps no more than the table.
class OccasionReader {
 public:
  // `fileName` names the file in the failure's text.
  explicit OccasionReader(std::string fileName);

  // Takes the next bytes of the file; false once it needs no more (the 80th field is complete,
  // or the data have ended at a byte 26).
  bool take(std::string_view bytes);

  // The table read. Throws PlatformFailure ("APR: the file ends before entry 80") when the data
  // ended before the 80th field was complete.
  OccasionTable finish();

 private:
  enum class State { FieldStart, Quoted, AfterQuote, Unquoted, AfterReturn };
  bool done() const { return ended_ || fields_ == OccasionTable::Size; }
  void step(char c);
  void append(char c);
  void endField();

  std::string fileName_;
  OccasionTable table_;
  int fields_ = 0;  // fields complete so far
  State state_ = State::FieldStart;
  bool ended_ = false;  // a byte 26 ended the data
};

// Reads the first 80 fields of a whole month file into a table (see OccasionReader).
OccasionTable readOccasionFields(std::string_view bytes, std::string fileName = "the month file");

}  // namespace jk
