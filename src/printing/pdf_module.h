#pragma once
#include <string>
#include <vector>

#include "platform/screen_image.h"
#include "printing/layout/line_paginator.h"
#include "printing/layout/page_layout.h"

namespace jk {

// What the PDF module (cairo) offers: the two kinds of PDF the printer makes.
struct PdfModule {
  std::string (*textPdf)(const std::vector<PrintedPage>& pages, const PageLayout& layout);
  std::string (*screenPdf)(const ScreenPixels& pixels, const PageLayout& layout);
};

// The module's one factory function, by name.
inline constexpr const char* PdfModuleFactory = "jkcalPdfModule";
using PdfModuleFactoryFunction = const PdfModule* (*)();

}  // namespace jk
