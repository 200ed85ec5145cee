/*
 * Lowercases ASCII letters of the last extension and compares it whole: "mar.PDF" is Pdf, while
 * "mar.pdf.gz", "mar" and "-" are Other.
 */
#include "cli/commands/output_kind.h"

#include <filesystem>

namespace jk {

OutputKind outputKind(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (extension == ".pdf") return OutputKind::Pdf;
  if (extension == ".txt") return OutputKind::Text;
  if (extension == ".png") return OutputKind::Png;
  return OutputKind::Other;
}

}  // namespace jk
