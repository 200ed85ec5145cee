#include "occasions/occasion_format.h"

#include <optional>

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

// Walks the data of a month file field by field.
class FieldReader {
 public:
  explicit FieldReader(std::string_view data) : data_(data) {}

  // The next field, or nothing when the data end before it is complete.
  std::optional<std::string> next() {
    while (at(' ')) ++pos_;
    if (at(Quote)) return quoted();
    return unquoted();
  }

 private:
  bool atEnd() const { return pos_ >= data_.size(); }
  bool at(char c) const { return !atEnd() && data_[pos_] == c; }
  bool atLineEnd() const { return at('\r') || at('\n'); }

  // A carriage return and the line feeds right after it are one line end.
  void skipLineEnd() {
    if (at('\r')) {
      ++pos_;
      while (at('\n')) ++pos_;
    } else {
      ++pos_;
    }
  }

  static std::string cut(std::string_view value) {
    return std::string(value.substr(0, OccasionTable::MaxEntryLength));
  }

  std::optional<std::string> quoted() {
    const std::size_t start = pos_ + 1;
    const std::size_t close = data_.find(Quote, start);
    if (close == std::string_view::npos) return std::nullopt;
    pos_ = close + 1;
    while (at(' ') || at('\t')) ++pos_;
    if (at(',')) {
      ++pos_;
    } else if (atLineEnd()) {
      skipLineEnd();
    }
    return cut(data_.substr(start, close - start));
  }

  std::optional<std::string> unquoted() {
    const std::size_t start = pos_;
    while (!atEnd() && !at(',') && !atLineEnd()) ++pos_;
    if (atEnd()) return std::nullopt;
    const std::string_view value = data_.substr(start, pos_ - start);
    if (at(',')) {
      ++pos_;
    } else {
      skipLineEnd();
    }
    return cut(value);
  }

  std::string_view data_;
  std::size_t pos_ = 0;
};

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

OccasionTable readOccasionFields(std::string_view bytes) {
  const std::string_view data = bytes.substr(0, bytes.find(EndOfText));
  FieldReader reader(data);
  OccasionTable table;
  for (int n = 1; n <= OccasionTable::Size; ++n) {
    std::optional<std::string> field = reader.next();
    if (!field) {
      throw PlatformFailure("the file ends before entry " + std::to_string(n));
    }
    table.entry(n) = std::move(*field);
  }
  return table;
}

}  // namespace jk
