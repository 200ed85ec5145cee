#include "occasions/occasion_file.h"

#include "occasions/occasion_format.h"
#include "platform/failure.h"

namespace jk {

OccasionTable loadOccasions(Platform& platform, const ProgramState& state) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 35);
  screen.writeText("Loading " + state.currentMonthAbbrev + "...");
  std::string bytes;
  const bool found =
      platform.files().readFile(state.currentMonthAbbrev, [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
      });
  if (!found) return OccasionTable{};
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
  screen.setMode(ScreenMode::Graphics);
}

}  // namespace jk
