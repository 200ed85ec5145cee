/*
 * Writes bytes to a new file numbered within a series, passing over the numbers already taken.
 * What earlier cut-off writes left is cleared, a hidden file is created and filled, and it is then
 * offered to one number after another until one is free. A failure once the hidden file exists
 * leaves by an exception, and the ReplacementFile's destructor removes it.
 */
#include "system/new_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/failure.h"
#include "system/held_signals.h"
#include "system/output_file.h"
#include "system/replacement_file.h"
#include "system/shown_text.h"

namespace jk {

namespace {

constexpr int MostFiles = 9999;
constexpr int MostPending = 100;  // names tried for the hidden file

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw PlatformFailure("cannot write " + cutPath(path.string()) + ": " + std::strerror(error));
}

}  // namespace

// The number is padded to three digits and grows past them: stem "page", n 7 and ".png" give
// page-007.png, n 1234 gives page-1234.png.
std::string numberedFileName(std::string_view stem, int n, std::string_view extension) {
  char number[16];
  std::snprintf(number, sizeof number, "-%03d", n);
  return std::string(stem) + number + std::string(extension);
}

// The file is written whole under a hidden name first and then takes the first free number, so
// that no numbered file is ever seen half written and none is ever replaced.
std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, std::string_view bytes,
                                   SystemCalls* systemCalls) {
  PosixCalls posixCalls;
  SystemCalls& calls = systemCalls ? *systemCalls : posixCalls;
  // Declared before the ReplacementFile and so destroyed after it: by then the hidden file is in
  // place or removed.
  const HeldSignals held;
  const std::string series = std::string(stem) + std::string(extension);
  clearLeftovers(calls, folder,
                 [&series](std::string_view file) { return isOutputLeftover(file, series); });
  const std::filesystem::path first = folder / numberedFileName(stem, 1, extension);
  ReplacementFile file(calls);
  // Must keep the pattern isOutputLeftover accepts for the target `series`, or a later run could
  // not find and clear this file.
  const std::string pending = "." + series + ".jkcal-" + std::to_string(::getpid()) + "-";
  for (int n = 1;; ++n) {
    const int error = file.create(folder / (pending + std::to_string(n)));
    if (error == 0) break;
    if (error != EEXIST || n == MostPending) fail(first, error);
  }
  if (const int error = file.write(bytes)) fail(first, error);
  for (int n = 1; n <= MostFiles; ++n) {
    const std::filesystem::path path = folder / numberedFileName(stem, n, extension);
    if (held.arrived()) fail(path, EINTR);
    const int error = file.putInPlace(path, false);
    if (error == 0) return path;
    if (error != EEXIST) fail(path, error);
  }
  throw PlatformFailure("no free file name for " + std::string(stem) + " in " +
                        cutPath(folder.string()));
}

}  // namespace jk
