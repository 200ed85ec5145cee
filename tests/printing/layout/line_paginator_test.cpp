/*
 * Checks how paginate turns a printer's byte stream into sheets of 66 lines, first by the number
 * of sheets and then by the text and place of single lines.
 */
#include "printing/layout/line_paginator.h"

#include <gtest/gtest.h>

namespace jk {
namespace {

std::string lines(int count, const std::string& text = "X") {
  std::string out;
  for (int i = 0; i < count; ++i) out += text + "\r\n";
  return out;
}

TEST(Paginate, LaysBytesOutAsPaperWould) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t pages;
  };
  // Feeds alone open no sheet: 70 of them put B on the second sheet's fifth line, but 150 with
  // nothing after them leave one sheet.
  const Case cases[] = {
      {"one line", "HELLO\r\n", 1},
      {"66 lines fill exactly one sheet", lines(66), 1},
      {"the 67th line starts a second sheet", lines(67), 2},
      {"a form feed at the end leaves no blank sheet", lines(3) + "\f", 1},
      {"a form feed in the middle", "A\r\n\fB\r\n", 2},
      {"two form feeds give a blank sheet between", "A\f\fB", 3},
      {"a run of line feeds carries on to the next sheet", "A" + std::string(70, '\n') + "B", 2},
      {"a run of line feeds at the end prints nothing more", "A" + std::string(150, '\n'), 1},
      {"a job of blanks still prints its one sheet", "   \r\n", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(paginate(c.bytes).size(), c.pages) << c.what;
}

TEST(Paginate, KeepsLinesInTheirPlaces) {
  const auto pages = paginate("\n\n\nTITLE\r\nAB\rC\r\n\tT\r" + std::string(61, '\n') + "NEXT");
  ASSERT_EQ(pages.size(), 2u);
  const auto& first = pages[0].lines;
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first[3], "TITLE");
  EXPECT_EQ(first[4], "CB");  // the carriage return went back and C overprinted A
  EXPECT_EQ(first[5], "        T");
  EXPECT_EQ(pages[1].lines.at(0), "NEXT");
}

TEST(Paginate, ALineFeedKeepsTheColumnAsPaperDoes) {
  // Without a carriage return C stays in column 2, and blanks fill the line before it.
  const auto pages = paginate("AB\nC");
  ASSERT_EQ(pages[0].lines.size(), 2u);
  EXPECT_EQ(pages[0].lines[1], "  C");
}

}  // namespace
}  // namespace jk
