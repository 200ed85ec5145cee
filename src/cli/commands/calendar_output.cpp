/*
 * Decides where a calendar goes, then draws and delivers it. calendarOutput has to run first: it
 * turns the options into one of three destinations or throws before any drawing, and writeCalendar
 * takes that answer without checking it again. The PDF and printer routes share calendarPdf, which
 * puts the yearly pages ahead of the months, while the folder route draws each month into PNG
 * bytes in memory and leaves the yearly page out.
 */
#include "cli/commands/calendar_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/commands/command_error.h"
#include "cli/commands/command_output.h"
#include "cli/commands/day_entries.h"
#include "cli/commands/month_output.h"
#include "cli/commands/output_file.h"
#include "cli/commands/printed_output.h"
#include "printing/layout/page_layout.h"
#include "printing/pdf_document.h"
#include "printing/print_report.h"
#include "system/shown_text.h"

namespace jk {

namespace {

bool isFolder(const std::string& path) {
  // With the error code, a missing path answers false instead of throwing, so -o with a folder
  // that does not exist goes on to be judged by its name as a file.
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// Found before any page is drawn, so that a refused folder leaves nothing half done.
void requireWritableFolder(const std::string& path) {
  // Making a file in a folder takes both write and search permission. AT_EACCESS asks for the
  // effective user, as the later writes do, where plain access() asks for the real one.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw CommandError("cannot write into the folder " + cutPath(path) + ": " +
                       std::strerror(errno));
  }
}

std::string pngName(const MonthPageRequest& month) {
  const std::string number = std::to_string(month.month);
  // March 2024 gives 2024-03.png; the padded month keeps the files in calendar order when sorted
  // by name.
  return std::to_string(month.year) + "-" + (month.month < 10 ? "0" : "") + number + ".png";
}

struct CalendarDocument {
  std::string pdf;
  std::size_t pages = 0;
};

CalendarDocument calendarPdf(PaperSize paper, const std::string& yearBytes,
                             const std::vector<MonthPageRequest>& months) {
  const std::vector<PrintedPage> printed =
      yearBytes.empty() ? std::vector<PrintedPage>{} : paginate(yearBytes);
  // Sized once, because the pages keep pointers into it and a vector that grew would move its
  // elements. printed must stay unchanged for the same reason, and both live until documentPdf has
  // returned.
  std::vector<ScreenPixels> screens(months.size());
  std::vector<DocumentPage> pages;
  for (const PrintedPage& page : printed) pages.push_back({textPageLayout(paper), &page, nullptr});
  const PageLayout landscape = picturePageLayout(paper, ScreenMode::Graphics);
  for (std::size_t i = 0; i < months.size(); ++i) {
    Screen screen;
    sayHiddenEntries(drawMonthCalendar(screen, months[i]));
    screens[i] = renderScreen(screen);
    pages.push_back({landscape, nullptr, &screens[i]});
  }
  return {documentPdf(pages), pages.size()};
}

}  // namespace

CalendarOutput calendarOutput(const Options& a) {
  if (!a.printer.empty()) {
    checkDocumentPrinter(a);
    return CalendarOutput::Printer;
  }
  if (a.output.empty()) {
    throw UsageError(
        "calendar needs -o FILE.pdf, -o DIR (a PNG per month), -o - or --printer DEST");
  }
  if (a.output != "-" && isFolder(a.output)) {
    if (!a.format.empty()) throw UsageError("--format names what -o - writes, not a folder");
    requireWritableFolder(a.output);
    return CalendarOutput::PngFolder;
  }
  // Pdf is the standard kind here, so -o - without --format passes, and the refusal for "-" below
  // is reached with --format png.
  if (requestedOutput(a, OutputKind::Pdf) == OutputKind::Pdf) return CalendarOutput::Pdf;
  if (a.output == "-") {
    throw UsageError("--format png: a calendar's PNG pages go into a folder, -o DIR");
  }
  throw UsageError("-o " + cutPath(a.output) +
                   ": a calendar is written as FILE.pdf, or as a PNG per month into an "
                   "existing folder DIR");
}

void writeCalendar(const Options& a, CalendarOutput output, const std::string& yearBytes,
                   const std::vector<MonthPageRequest>& months) {
  const PaperSize paper = chosenPaper(a);
  if (output == CalendarOutput::Pdf) {
    return writeRequestedOutput(a.output, calendarPdf(paper, yearBytes, months).pdf);
  }
  if (output == CalendarOutput::Printer) {
    const CalendarDocument calendar = calendarPdf(paper, yearBytes, months);
    return printDocument(a, calendar.pdf, "the calendar (" + pageCount(calendar.pages) + ")");
  }
  // Every page is made before the first is written, so that a failure to draw writes none.
  std::vector<std::string> pngs;
  for (const MonthPageRequest& month : months) {
    Screen screen;
    sayHiddenEntries(drawMonthCalendar(screen, month));
    pngs.push_back(monthPageBytes(OutputKind::Png, screen, paper));
  }
  // And all twelve are on the disk before the first takes its name: all or none.
  std::vector<OutputBytes> files;
  for (std::size_t i = 0; i < months.size(); ++i) {
    files.push_back({std::filesystem::path(a.output) / pngName(months[i]), pngs[i]});
  }
  writeOutputFiles(files);
}

}  // namespace jk
