#include "year/year_printout.h"

#include <algorithm>
#include <array>

#include "platform/failure.h"

namespace jk {

void sendYearPage(Printer& printer, const YearPage& page) {
  // The lines are up to 72 characters; the printer must never break one. The width stays so.
  printer.setWidth(Printer::NoLineBreak);
  // Each line goes out with its CR LF in one piece: a printer that fails midway keeps whole lines.
  std::array<char, YearPage::Width + 2> piece{};
  for (int n = 1; n <= YearPage::Lines; ++n) {
    const std::string_view line = page.line(n);
    char* end = std::copy(line.begin(), line.end(), piece.begin());
    *end++ = '\r';
    *end++ = '\n';
    printer.writeText({piece.data(), static_cast<std::size_t>(end - piece.data())});
  }
  printer.endJob();
}

bool printYearPage(Platform& platform, const YearPage& page) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 36);
  screen.writeText("Printing...");
  try {
    sendYearPage(platform.printer(), page);
  } catch (const PlatformFailure& failure) {
    platform.report(failure.what());
    platform.beep();
    return false;
  }
  return true;
}

}  // namespace jk
