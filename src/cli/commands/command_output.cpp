#include "cli/commands/command_output.h"

#include <sys/stat.h>

#include "cli/commands/output_file.h"

namespace jk {

namespace {

// A named pipe or a device (/dev/stdout, >(lp), /dev/null) takes the bytes as standard output
// does: its name tells nothing of their kind.
bool isStream(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode));
}

}  // namespace

OutputKind requestedOutput(const Options& a, OutputKind standardKind) {
  if (!a.output.empty() && a.output != "-" && isStream(a.output)) {
    if (!a.format.empty()) return a.format == "png" ? OutputKind::Png : OutputKind::Pdf;
    const OutputKind named = outputKind(a.output);
    return named == OutputKind::Other ? standardKind : named;
  }
  if (!a.output.empty() && a.output != "-") {
    if (!a.format.empty()) {
      throw UsageError("--format names what -o - writes; a file's kind comes from its name");
    }
    return outputKind(a.output);
  }
  if (a.format == "png") return OutputKind::Png;
  if (a.format == "pdf") return OutputKind::Pdf;
  return standardKind;
}

void writeRequestedOutput(const std::string& path, std::string_view bytes) {
  if (path.empty() || path == "-") return writeStandardOutput(bytes);
  writeOutputFile(path, bytes);
}

}  // namespace jk
