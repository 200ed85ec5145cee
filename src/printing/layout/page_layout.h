#pragma once
#include "platform/screen.h"
#include "printing/layout/paper_size.h"

namespace jk {

// Where a printed page puts its content. Every length is in points (72 to the inch), measured
// from the top-left corner of the page as it is viewed.

inline constexpr double PrintMargin = 18;  // a quarter inch that most printers cannot reach

// A line printer's page image: 80 columns at 10 characters an inch by 66 lines at 6 lines an
// inch, 8 x 11 inches.
inline constexpr int PageColumns = 80;
inline constexpr double CharacterWidth = 72.0 / 10;
inline constexpr double LineHeight = 72.0 / 6;
inline constexpr double PageImageWidth = PageColumns * CharacterWidth;
inline constexpr double PageImageHeight = 66 * LineHeight;

struct PageRect {
  double x;
  double y;
  double width;
  double height;
};

struct PageLayout {
  double pageWidth;  // the sheet as it is viewed: wider than high for a landscape page
  double pageHeight;
  PageRect content;  // where the page image or the picture goes
};

// A text job's page: the page image scaled down just enough to fit inside the margin on every
// side (by the height on Letter, by the width on A4), centred, on an upright sheet.
PageLayout textPageLayout(PaperSize paper);

// A screen dump's page: the picture at the 4:3 shape of a monitor. A graphics screen goes on a
// landscape sheet, as large as the margins allow and centred; a text screen on an upright sheet,
// as wide as the margins allow, at the top.
PageLayout picturePageLayout(PaperSize paper, ScreenMode mode);

}  // namespace jk
