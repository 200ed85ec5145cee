#include "cli/commands/month_output.h"

#include "cli/command_line.h"
#include "cli/commands/output_file.h"
#include "cli/commands/output_kind.h"
#include "frontends/common/screen_dump.h"
#include "platform/screen_image.h"
#include "printing/layout/page_layout.h"
#include "printing/pdf_document.h"

namespace jk {

void checkMonthOutput(const std::string& path) {
  const OutputKind kind = outputKind(path);
  if (kind != OutputKind::Png && kind != OutputKind::Pdf) {
    throw UsageError("-o " + path + ": the month page is written as FILE.png or FILE.pdf");
  }
}

void writeMonthPage(const std::string& path, const Screen& screen, PaperSize paper) {
  const ScreenPixels pixels = renderScreen(screen);
  if (outputKind(path) == OutputKind::Png) {
    writeOutputFile(path, encodePng(monitorImage(pixels)));
  } else {
    writeOutputFile(path, screenPdf(pixels, picturePageLayout(paper, screen.mode())));
  }
}

}  // namespace jk
