#pragma once
#include <string>
#include <vector>

#include "platform/screen_image.h"
#include "printing/layout/line_paginator.h"
#include "printing/layout/page_layout.h"
#include "printing/pdf_module.h"

namespace jk {

// The pages as a line printer prints them, 10 characters an inch and 6 lines an inch on the page
// image, which the layout places on the sheet (textPageLayout). Returns the PDF's bytes.
std::string textPdf(const std::vector<PrintedPage>& pages, const PageLayout& layout);

// One page with the screen as a screen dump prints it: lit pixels in black ink, each a sharp
// block, filling the layout's box (picturePageLayout). Returns the PDF's bytes.
std::string screenPdf(const ScreenPixels& pixels, const PageLayout& layout);

// The sheets in order, each drawn as the two above draw their pages, on its own layout (so an
// upright printout and landscape screens share one file). Returns the PDF's bytes.
std::string documentPdf(const std::vector<DocumentPage>& pages);

}  // namespace jk
