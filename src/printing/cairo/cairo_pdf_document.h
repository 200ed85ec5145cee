#pragma once
#include <string>
#include <vector>

#include "platform/screen_image.h"
#include "printing/layout/line_paginator.h"
#include "printing/layout/page_layout.h"
#include "printing/pdf_module.h"

namespace jk {

// The PDF module's documents, drawn with cairo (see pdf_document.h for what they hold).
std::string cairoTextPdf(const std::vector<PrintedPage>& pages, const PageLayout& layout);
std::string cairoScreenPdf(const ScreenPixels& pixels, const PageLayout& layout);
std::string cairoDocumentPdf(const std::vector<DocumentPage>& pages);

}  // namespace jk
