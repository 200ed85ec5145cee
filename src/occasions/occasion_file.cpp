#include "occasions/occasion_file.h"

#include "occasions/occasion_format.h"
#include "platform/failure.h"

namespace jk {

OccasionTable loadOccasions(Platform& platform, const OccasionMonth& month) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 35);
  screen.writeText("Loading " + month.abbrev + "...");
  std::string bytes;
  const bool found = platform.files().readFile(month.abbrev, [&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  if (!found) return OccasionTable{};
  try {
    return readOccasionFields(bytes);
  } catch (const PlatformFailure& failure) {
    throw PlatformFailure(month.abbrev + ": " + failure.what());
  }
}

void saveOccasions(Platform& platform, const OccasionMonth& month, const OccasionTable& table) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 32);
  screen.writeText("Saving " + month.abbrev + "...");
  platform.files().writeWholeFile(month.abbrev, occasionFileBytes(table));
  screen.setMode(ScreenMode::Graphics);
}

}  // namespace jk
