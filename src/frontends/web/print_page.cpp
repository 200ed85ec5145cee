/*
 * Builds the JSON from which the page lays out its sheets, by appending to one string. Both public
 * functions write the paper as [width, height] and the content box as [x, y, width, height];
 * printPageJson adds the text measures and the job's lines, split into pages by paginate.
 */
#include "frontends/web/print_page.h"

#include <cstdio>
#include <initializer_list>

#include "printing/layout/line_paginator.h"
#include "printing/layout/page_layout.h"
#include "util/cp437.h"

namespace jk {

namespace {

// %g keeps six significant digits and drops trailing zeros: 8.5 gives 8.5 and 11.0 gives 11. The
// value must be finite, as JSON has no infinity or NaN.
void appendNumber(std::string& out, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  out += text;
}

// One printed line as a JSON string: each PC character as its Unicode equivalent, blanks kept.
void appendLine(std::string& out, const std::string& line) {
  out += '"';
  for (char byte : line) {
    // The cast matters where char is signed: byte 0x82 would otherwise arrive as -126 instead of
    // 130.
    const char32_t u = byte == ' ' ? U' ' : cp437ToUnicode(static_cast<std::uint8_t>(byte));
    if (u == U'"' || u == U'\\') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u < 0x20) {
      // A control character can't stand raw in a JSON string; a blank in its place keeps the
      // following characters in their columns.
      out += ' ';
    } else {
      appendUtf8(out, u);
    }
  }
  out += '"';
}

void appendNumbers(std::string& out, std::initializer_list<double> values) {
  out += '[';
  bool first = true;
  for (double value : values) {
    if (!first) out += ',';
    first = false;
    appendNumber(out, value);
  }
  out += ']';
}

}  // namespace

std::string picturePageJson(PaperSize paper, ScreenMode mode) {
  const PageLayout layout = picturePageLayout(paper, mode);
  const PageRect& box = layout.content;
  std::string out = "{\"paper\":";
  appendNumbers(out, {layout.pageWidth, layout.pageHeight});
  out += ",\"content\":";
  appendNumbers(out, {box.x, box.y, box.width, box.height});
  return out + "}";
}

std::string printPageJson(std::string_view jobBytes, PaperSize paper) {
  const PageLayout layout = textPageLayout(paper);
  const PageRect& box = layout.content;
  std::string out = "{\"paper\":";
  appendNumbers(out, {layout.pageWidth, layout.pageHeight});
  out += ",\"content\":";
  appendNumbers(out, {box.x, box.y, box.width, box.height});
  out += ",\"image\":";
  appendNumbers(out, {PageImageWidth, PageImageHeight});
  out += ",\"pitch\":";
  appendNumber(out, CharacterWidth);
  out += ",\"lineHeight\":";
  appendNumber(out, LineHeight);
  out += ",\"pages\":[";
  bool firstPage = true;
  for (const PrintedPage& page : paginate(jobBytes)) {
    if (!firstPage) out += ',';
    firstPage = false;
    out += '[';
    // Every line of the sheet, the blank ones below the text too.
    for (int i = 0; i < LinesPerPage; ++i) {
      if (i) out += ',';
      const std::size_t n = static_cast<std::size_t>(i);
      // Each page gets exactly LinesPerPage strings: missing lines become "", and lines beyond
      // that count are not written.
      appendLine(out, n < page.lines.size() ? page.lines[n] : std::string());
    }
    out += ']';
  }
  out += "]}";
  return out;
}

}  // namespace jk
