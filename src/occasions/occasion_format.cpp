#include "occasions/occasion_format.h"

#include <utility>

#include "platform/failure.h"

namespace jk {

namespace {

constexpr char Quote = '"';
constexpr char EndOfText = 26;

// A double quote cannot stand inside a quoted field; written as it is, it would cut the entry
// and push every later entry down a place. A single quote keeps the entry and the places.
std::string storable(const std::string& entry) {
  std::string text = entry;
  for (char& c : text) {
    if (c == Quote) c = '\'';
  }
  return text;
}

}  // namespace

std::string occasionFileBytes(const OccasionTable& table) {
  std::string bytes;
  for (const std::string& entry : table.entries) {
    bytes += Quote;
    bytes += storable(entry);
    bytes += Quote;
    bytes += "\r\n";
  }
  return bytes;
}

OccasionReader::OccasionReader(std::string fileName) : fileName_(std::move(fileName)) {}

bool OccasionReader::take(std::string_view bytes) {
  for (const char c : bytes) {
    if (done()) break;
    step(c);
  }
  return !done();
}

void OccasionReader::append(char c) {
  std::string& value = table_.entries[static_cast<std::size_t>(fields_)];
  if (value.size() < OccasionTable::MaxEntryLength) value += c;  // a longer value is cut
}

void OccasionReader::endField() {
  ++fields_;
}

// One byte of the file. A field ends at a comma or a line end; a carriage return and the line
// feeds right after it are one line end; blanks open a field unseen; a quoted field runs to the
// next quote, which completes it, and blanks and tabs after it are passed over up to the comma
// or line end that closes it; an unquoted field is complete only at the comma or line end.
void OccasionReader::step(char c) {
  if (c == EndOfText) {
    ended_ = true;
    return;
  }
  switch (state_) {
    case State::AfterReturn:
      if (c == '\n') return;
      state_ = State::FieldStart;
      [[fallthrough]];
    case State::FieldStart:
      if (c == ' ') return;
      if (c == Quote) {
        state_ = State::Quoted;
        return;
      }
      state_ = State::Unquoted;
      [[fallthrough]];
    case State::Unquoted:
      if (c == ',' || c == '\r' || c == '\n') {
        endField();
        state_ = c == '\r' ? State::AfterReturn : State::FieldStart;
      } else {
        append(c);
      }
      return;
    case State::Quoted:
      if (c == Quote) {
        endField();
        state_ = State::AfterQuote;
      } else {
        append(c);
      }
      return;
    case State::AfterQuote:
      if (c == ' ' || c == '\t') return;
      if (c == ',' || c == '\n') {
        state_ = State::FieldStart;
      } else if (c == '\r') {
        state_ = State::AfterReturn;
      } else if (c == Quote) {
        state_ = State::Quoted;  // the next field starts right here
      } else {
        state_ = State::Unquoted;
        append(c);
      }
      return;
  }
}

OccasionTable OccasionReader::finish() {
  if (fields_ < OccasionTable::Size) {
    throw PlatformFailure(fileName_ + ": the file ends before entry " +
                          std::to_string(fields_ + 1));
  }
  return std::move(table_);
}

OccasionTable readOccasionFields(std::string_view bytes, std::string fileName) {
  OccasionReader reader(std::move(fileName));
  reader.take(bytes);
  return reader.finish();
}

}  // namespace jk
