/*
 * Carries a month's table between the file store and memory. Loading passes the file's pieces to
 * an OccasionReader, whose answer tells the store whether to go on; saving parses the bytes the
 * file holds now, merges the edits onto them and returns the new bytes. The caller keeps the table
 * as first loaded, because the merge finds the edits by comparing with it.
 */
#include "occasions/occasion_file.h"

#include "occasions/occasion_format.h"
#include "occasions/occasion_merge.h"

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
  if (!found) return OccasionTable{};
  return reader.finish();
}

OccasionTable saveOccasions(Platform& platform, const OccasionMonth& month,
                            const OccasionTable& read, const OccasionTable& edited) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 32);
  screen.writeText("Saving " + month.abbrev + "...");
  MergedEdits merged;
  platform.files().changeFiles({month.abbrev}, [&](const std::vector<FileBytes>& now) {
    // Throws if the present file ends early, before any replacement bytes are returned.
    const OccasionTable theirs =
        now.front() ? readOccasionFields(*now.front(), month.abbrev) : OccasionTable{};
    merged = mergeEdits(read, edited, theirs);
    return std::vector<FileBytes>{occasionFileBytes(merged.table)};
  });
  for (const std::string& entry : merged.notKept) {
    platform.host().report(month.abbrev + " is full: " + entry +
                           ", saved by another program meanwhile, is not kept");
  }
  screen.setMode(ScreenMode::Graphics);
  return merged.table;
}

}  // namespace jk
