/*
 * Writes the drawn month page to a file, as a picture or a document depending on the kind
 * outputKind finds for the path. checkMonthOutput must have accepted the path first, because
 * writeMonthPage treats whatever is not PNG as PDF.
 */
#include "hosts/commands/month_output.h"

#include "hosts/command_line.h"
#include "hosts/commands/output_file.h"
#include "hosts/commands/output_kind.h"
#include "hosts/interactive/screen_dump.h"
#include "hosts/printing/page_layout.h"
#include "hosts/printing/pdf_document.h"
#include "platform/screen_image.h"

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
    // The PNG holds the image as the monitor shows it, while the PDF takes the screen's own pixels
    // and lets the page layout set their size.
    writeOutputFile(path, encodePng(monitorImage(pixels)));
  } else {
    writeOutputFile(path, screenPdf(pixels, picturePageLayout(paper, screen.mode())));
  }
}

}  // namespace jk
