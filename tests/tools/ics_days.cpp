// ics_days FILE.ics FIRST LAST [PIECE_BYTES]: the days from FIRST to LAST (YYYY-MM-DD) the
// file's events stand on in the local zone (TZ), one "YYYY-MM-DD NAME" line each, and the parts
// left out on standard error; the file handed to the reader in pieces of PIECE_BYTES (64 KiB
// unless said). For comparing the reader with a second reader of the same file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "system/ical/ical_calendar.h"

namespace {

jk::CalendarDate date(const char* text) {
  jk::CalendarDate d;
  if (std::sscanf(text, "%d-%d-%d", &d.year, &d.month, &d.day) != 3) std::exit(2);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: ics_days FILE.ics FIRST LAST [PIECE_BYTES]\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string whole = text.str();
  jk::IcsTextInMemory pieces(whole, argc == 5 ? std::stoul(argv[4]) : 64u << 10);
  std::string error;
  jk::IcalCalendar* calendar = jk::parseIcal(pieces, error);
  if (!calendar) {
    std::cerr << error << "\n";
    return 2;
  }
  for (const jk::IcsDamage& d : jk::icalDamage(*calendar))
    std::cerr << d.line << ": " << d.what << "\n";
  for (const jk::EventDay& day : jk::icalEventDays(*calendar, date(argv[2]), date(argv[3]))) {
    std::printf("%04d-%02d-%02d %s\n", day.date.year, day.date.month, day.date.day,
                day.summary.c_str());
  }
  jk::releaseIcal(calendar);
  return 0;
}
