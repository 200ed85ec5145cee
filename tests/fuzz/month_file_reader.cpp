// The month-file reader on any bytes: it reads a table or fails with PlatformFailure, reads the
// same table whatever pieces the bytes come in, and what it read, written and read again, is
// the same table (with the double quotes a month file cannot hold made single).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "occasions/occasion_format.h"
#include "platform/failure.h"

namespace {

jk::OccasionTable storable(jk::OccasionTable table) {
  for (std::string& entry : table.entries) {
    for (char& c : entry) {
      if (c == '"') c = '\'';
    }
  }
  return table;
}

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the size of the pieces; the rest is the file.
  const std::size_t piece = data[0] % 64 + 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  jk::OccasionTable table;
  try {
    table = jk::readOccasionFields(bytes, "JAN");
  } catch (const jk::PlatformFailure&) {
    jk::OccasionReader reader("JAN");
    for (std::size_t at = 0; at < bytes.size() && reader.take(bytes.substr(at, piece));
         at += piece) {
    }
    try {
      reader.finish();
      std::abort();  // read whole it failed, in pieces it did not
    } catch (const jk::PlatformFailure&) {
    }
    return 0;
  }
  jk::OccasionReader reader("JAN");
  for (std::size_t at = 0; at < bytes.size() && reader.take(bytes.substr(at, piece)); at += piece) {
  }
  check(reader.finish() == table);
  for (const std::string& entry : table.entries) check(entry.size() <= 255);

  const std::string written = jk::occasionFileBytes(table);
  const jk::OccasionTable again = jk::readOccasionFields(written, "JAN");
  check(again == storable(table));
  check(jk::occasionFileBytes(again) == written);
  return 0;
}
