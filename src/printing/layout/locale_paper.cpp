/*
 * Cuts the encoding and modifier off a locale name, then looks up what follows the first separator
 * in a short list of territories.
 */
#include "printing/layout/locale_paper.h"

#include <array>

namespace jk {

namespace {

// Territories whose locales print on Letter.
constexpr std::array<std::string_view, 13> LetterTerritories = {
    "US", "CA", "MX", "PR", "PH", "CL", "CO", "CR", "GT", "NI", "PA", "SV", "VE"};

}  // namespace

std::optional<PaperSize> paperOfLocaleName(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
  const auto separator = name.find_first_of("_-");
  if (separator == std::string_view::npos) return std::nullopt;
  // "fr_CA.UTF-8" leaves "CA". The match is exact, capitals included, and anything not listed
  // counts as A4.
  const std::string_view territory = name.substr(separator + 1);
  for (std::string_view letter : LetterTerritories) {
    if (territory == letter) return PaperSize::Letter;
  }
  return PaperSize::A4;
}

}  // namespace jk
