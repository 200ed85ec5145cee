/*
 * Splits an entry into name and day, and gives nothing as soon as one part fails its check.
 */
#include "occasions/occasion_day.h"

namespace jk {

namespace {

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<OccasionDay> occasionDay(std::string_view entry, int monthLength) {
  // The day follows the last "/", so a name may hold one of its own.
  const std::size_t slash = entry.rfind('/');
  // "AC/DC NIGHT/ 7" gives the name "AC/DC NIGHT" and day 7.
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view name = trimBlanks(entry.substr(0, slash));
  const std::string_view digits = trimBlanks(entry.substr(slash + 1));
  // Four digits at most keep day within 9999, so the sum below cannot overflow an int; "0007"
  // still reads as 7.
  if (name.empty() || digits.empty() || digits.size() > 4) return std::nullopt;
  int day = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    day = day * 10 + (c - '0');
  }
  if (day < 1 || day > monthLength) return std::nullopt;
  return OccasionDay{std::string(name), day};
}

}  // namespace jk
