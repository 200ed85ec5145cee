#include "occasions/occasion_file.h"

#include "occasions/occasion_format.h"
#include "platform/failure.h"

namespace jk {

OccasionTable loadOccasions(Platform& platform, const ProgramState& state) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 35);
  screen.writeText("Loading " + state.currentMonthAbbrev + "...");
  FileStore& files = platform.files();
  if (!files.openForReading(state.currentMonthAbbrev)) return OccasionTable{};
  const std::string bytes = files.readAll();
  platform.closeAllFiles();
  try {
    return readOccasionFields(bytes);
  } catch (const PlatformFailure& failure) {
    throw PlatformFailure(state.currentMonthAbbrev + ": " + failure.what());
  }
}

void saveOccasions(Platform& platform, const ProgramState& state, const OccasionTable& table) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 32);
  screen.writeText("Saving " + state.currentMonthAbbrev + "...");
  platform.files().writeWholeFile(state.currentMonthAbbrev, occasionFileBytes(table));
  platform.closeAllFiles();
  screen.setMode(ScreenMode::Graphics);
}

}  // namespace jk
