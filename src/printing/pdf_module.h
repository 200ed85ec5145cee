#pragma once
#include <string>
#include <vector>

#include "platform/screen_image.h"
#include "printing/layout/line_paginator.h"
#include "printing/layout/page_layout.h"

namespace jk {

// One sheet of a document that holds both kinds of page: a printer's page as textPdf prints it,
// or a screen as screenPdf prints it (neither: a blank sheet).
struct DocumentPage {
  PageLayout layout;
  const PrintedPage* printed = nullptr;
  const ScreenPixels* screen = nullptr;
};

// What the PDF module (cairo) offers: the two kinds of PDF the printer makes, and a document
// of both kinds of page.
struct PdfModule {
  std::string (*textPdf)(const std::vector<PrintedPage>& pages, const PageLayout& layout);
  std::string (*screenPdf)(const ScreenPixels& pixels, const PageLayout& layout);
  std::string (*documentPdf)(const std::vector<DocumentPage>& pages);
};

// The module's one factory function, by name.
inline constexpr const char* PdfModuleFactory = "jkcalPdfModule";
using PdfModuleFactoryFunction = const PdfModule* (*)();

}  // namespace jk
