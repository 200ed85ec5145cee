#include "cli/commands/month_output.h"

#include <memory>

#include "cli/commands/command_output.h"
#include "frontends/common/screen_dump.h"
#include "platform/screen_image.h"
#include "printing/layout/page_layout.h"
#include "printing/pdf_document.h"
#include "system/shown_text.h"

namespace jk {

OutputKind monthOutput(const Options& a) {
  if (a.output.empty()) throw UsageError("month needs -o FILE.png, -o FILE.pdf or -o -");
  const OutputKind kind = requestedOutput(a, OutputKind::Png);
  if (kind != OutputKind::Png && kind != OutputKind::Pdf) {
    throw UsageError("-o " + cutPath(a.output) +
                     ": the month page is written as FILE.png or FILE.pdf");
  }
  return kind;
}

std::string monthPageBytes(OutputKind kind, const Screen& screen, PaperSize paper) {
  // On the heap, as the screen is: short of memory, that is a bad_alloc (said as "out of
  // memory"), where 125 KB more of stack would be a crash.
  const auto pixels = std::make_unique<ScreenPixels>();
  renderScreen(screen, *pixels);
  if (kind == OutputKind::Png) return encodePng(monitorPicture(*pixels));
  return screenPdf(*pixels, picturePageLayout(paper, screen.mode()));
}

}  // namespace jk
