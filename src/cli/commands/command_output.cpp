#include "cli/commands/command_output.h"

#include "cli/commands/output_file.h"

namespace jk {

OutputKind requestedOutput(const Options& a, OutputKind standardKind) {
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
