#include "occasions/occasion_file.h"

#include "occasions/occasion_format.h"

namespace jk {

OccasionTable loadOccasions(Platform& platform, const ProgramState& state) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 35);
  screen.writeText("Loading " + state.currentMonthAbbrev + "...");
  return readOccasionFile(platform.files(), state.currentMonthAbbrev);
}

OccasionTable readOccasionFile(FileStore& files, const std::string& name) {
  std::string bytes;
  const bool found = files.readFile(name, [&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  if (!found) return OccasionTable{};
  return readOccasionFields(bytes);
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
