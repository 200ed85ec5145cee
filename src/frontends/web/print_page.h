#pragma once
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "printing/layout/paper_size.h"

namespace jk {

// A print job as the page prints it: the raw printer bytes laid out on sheets as a line printer
// prints them, placed on the paper as the PDF printer places them (textPageLayout), the
// characters in Unicode. Returned as JSON for the page's script, lengths in points, each sheet's
// 66 lines (blank ones included):
// {"paper":[w,h],"content":[x,y,w,h],"image":[w,h],"pitch":p,"lineHeight":l,
//  "pages":[["line",...],...]}
// where "image" is the line printer's page image that "content" holds, scaled to fit.
std::string printPageJson(std::string_view jobBytes, PaperSize paper);

// Where a screen dump's picture goes on its sheet, as the PDF printer places it
// (picturePageLayout): {"paper":[w,h],"content":[x,y,w,h]}.
std::string picturePageJson(PaperSize paper, ScreenMode mode);

}  // namespace jk
