/*
 * Works out the sheet and the content box for text pages and screen pictures, both from the
 * dimensions of the upright paper.
 */
#include "printing/layout/page_layout.h"

#include <algorithm>

namespace jk {

namespace {

constexpr double PictureAspect = 4.0 / 3;

// The largest box of the given shape (width / height) inside the sheet's margins, centred.
PageRect fitInside(double pageWidth, double pageHeight, double aspect) {
  const double roomWidth = pageWidth - 2 * PrintMargin;
  const double roomHeight = pageHeight - 2 * PrintMargin;
  // Letter leaves 576 x 756 points of room. The text image's shape, 576 / 792, allows a width of
  // about 549.8 at that height, so the height decides.
  const double width = std::min(roomWidth, roomHeight * aspect);
  const double height = width / aspect;
  return {(pageWidth - width) / 2, (pageHeight - height) / 2, width, height};
}

}  // namespace

PageLayout textPageLayout(PaperSize paper) {
  const PaperDimensions sheet = paperDimensions(paper);
  return {sheet.width, sheet.height,
          fitInside(sheet.width, sheet.height, PageImageWidth / PageImageHeight)};
}

PageLayout picturePageLayout(PaperSize paper, ScreenMode mode) {
  const PaperDimensions sheet = paperDimensions(paper);
  if (mode == ScreenMode::Graphics) {
    return {sheet.height, sheet.width, fitInside(sheet.height, sheet.width, PictureAspect)};
  }
  const double width = sheet.width - 2 * PrintMargin;
  // The height follows from the width without a check: on Letter 576 / (4/3) = 432, well inside
  // the sheet.
  return {sheet.width, sheet.height, {PrintMargin, PrintMargin, width, width / PictureAspect}};
}

}  // namespace jk
