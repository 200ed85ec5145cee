#include "occasions/occasion_file.h"

#include "occasions/occasion_format.h"

namespace jk {

OccasionTable loadOccasions(Platform& platform, const ProgramState& state) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 35);
  screen.writeText("Loading " + state.currentMonthAbbrev + "...");
  OccasionReader reader(state.currentMonthAbbrev);
  const bool found = platform.files().readFile(
      state.currentMonthAbbrev, [&reader](std::string_view piece) { return reader.take(piece); });
  if (!found) return OccasionTable{};
  return reader.finish();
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
