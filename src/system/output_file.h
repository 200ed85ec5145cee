#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "system/system_calls.h"

namespace jk {

// Writes `bytes` as the whole of what the output named `path` (a command's -o) receives:
// - at a plain file, or at no file, the bytes replace it as a month file's save does: through
//   links into the file they lead to, whole or not at all, with the old file's permission bits
//   and (where the program may give them) owner; a signal that ends the program meanwhile
//   leaves nothing beside it, and a write cut off harder is cleared by the next one;
// - a named pipe or a character device (a terminal, /dev/null, `>(lp)`) takes them straight;
// - a folder, a read-only file or anything else there is refused and left alone.
// Throws PlatformFailure "cannot write PATH: why". The calls go through `calls` (the real ones
// when none are given).
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes,
                     SystemCalls* calls = nullptr);

struct OutputBytes {
  std::filesystem::path path;
  std::string_view bytes;
};

// writeOutputFile for several outputs as one, all or none: every new file is written and on the
// disk before the first is put in place, so that a failure on the way (a full disk) leaves all
// the old ones, and the old files are kept under a second name until the last new one is in
// place, so that a failure among the renames puts them back (and takes away the files that
// were new). Where that too fails, the message names the files that could not be put back.
void writeOutputFiles(const std::vector<OutputBytes>& files, SystemCalls* calls = nullptr);

// Whether `file` is the replacement a write of the output `target` makes first.
bool isOutputLeftover(std::string_view file, std::string_view target);

}  // namespace jk
