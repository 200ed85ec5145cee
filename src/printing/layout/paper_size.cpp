/*
 * Translates a paper size to its dimensions in points and to and from its name.
 */
#include "printing/layout/paper_size.h"

#include <cctype>
#include <string>

namespace jk {

PaperDimensions paperDimensions(PaperSize paper) {
  // A4 is defined in millimetres: 210 / 25.4 * 72 is about 595.3 points.
  if (paper == PaperSize::A4) return {210 / 25.4 * 72, 297 / 25.4 * 72};
  return {8.5 * 72, 11 * 72};
}

std::optional<PaperSize> paperNamed(std::string_view name) {
  std::string lower;
  // std::tolower is undefined for negative values, hence the unsigned char.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "letter") return PaperSize::Letter;
  if (lower == "a4") return PaperSize::A4;
  return std::nullopt;
}

std::string_view paperName(PaperSize paper) {
  return paper == PaperSize::A4 ? "a4" : "letter";
}

}  // namespace jk
