/*
 * Moves a month's table between the file store and memory, with a notice on the screen meanwhile;
 * OccasionReader parses the pieces as they arrive.
 */
#include "occasions/occasion_file.h"

#include "occasions/occasion_format.h"

namespace jk {

OccasionTable loadOccasions(Platform& platform, const OccasionMonth& month) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 35);
  screen.writeText("Loading " + month.abbrev + "...");
  return readOccasionFile(platform.files(), month.abbrev);
}

OccasionTable readOccasionFile(FileStore& files, const std::string& name) {
  OccasionReader reader(name);
  const bool found =
      files.readFile(name, [&reader](std::string_view piece) { return reader.take(piece); });
  // A missing file must not reach finish, which throws when fewer than 80 fields were read.
  if (!found) return OccasionTable{};
  return reader.finish();
}

void saveOccasions(Platform& platform, const OccasionMonth& month, const OccasionTable& table) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 32);
  screen.writeText("Saving " + month.abbrev + "...");
  // The mode changes after the write, so a write that throws leaves the text screen as it is.
  platform.files().writeWholeFile(month.abbrev, occasionFileBytes(table));
  screen.setMode(ScreenMode::Graphics);
}

}  // namespace jk
