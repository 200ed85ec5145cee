/*
 * Turns a job's raw bytes into sheets by moving a print position over a growing set of pages. A
 * byte moves the position, puts one character at it, or is dropped. Lines come into being only
 * when a character lands on them, and the sheets are moved out once, after the last byte.
 */
#include "printing/layout/line_paginator.h"

namespace jk {

namespace {

constexpr char CarriageReturn = 13;
constexpr char LineFeed = 10;
constexpr char FormFeed = 12;
constexpr char Tab = 9;

class Paper {
 public:
  void put(char c) {
    std::string& line = current();
    // A tab or skipped columns leave a gap, filled here with blanks before the character is
    // stored.
    if (static_cast<std::size_t>(column_) >= line.size()) line.resize(column_ + 1, ' ');
    if (c != ' ') line[column_] = c;  // a blank leaves what is already printed there
    ++column_;
  }
  void tab() { column_ = (column_ / 8 + 1) * 8; }
  void carriageReturn() { column_ = 0; }
  // The column stays as it is, so a bare line feed goes on below the last character. The 66th line
  // feed on a sheet starts the next one.
  void lineFeed() {
    if (++line_ == LinesPerPage) formFeed();
  }
  void formFeed() {
    pages_.emplace_back();
    line_ = 0;
  }
  // The first sheet is kept even when blank, so the result is never empty. Blank sheets between
  // printed ones stay.
  std::vector<PrintedPage> take() {
    while (pages_.size() > 1 && blank(pages_.back())) pages_.pop_back();
    for (auto& page : pages_) trimTrailingLines(page);
    return std::move(pages_);
  }

 private:
  std::string& current() {
    auto& lines = pages_.back().lines;
    if (lines.size() <= static_cast<std::size_t>(line_)) lines.resize(line_ + 1);
    return lines[line_];
  }
  static bool blank(const PrintedPage& page) {
    for (const auto& line : page.lines) {
      if (line.find_first_not_of(' ') != std::string::npos) return false;
    }
    return true;
  }
  static void trimTrailingLines(PrintedPage& page) {
    while (!page.lines.empty() && page.lines.back().find_first_not_of(' ') == std::string::npos) {
      page.lines.pop_back();
    }
  }

  std::vector<PrintedPage> pages_ = std::vector<PrintedPage>(1);
  int line_ = 0;
  int column_ = 0;
};

}  // namespace

std::vector<PrintedPage> paginate(std::string_view bytes) {
  Paper paper;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == CarriageReturn) {
      paper.carriageReturn();
    } else if (c == LineFeed) {
      paper.lineFeed();
    } else if (c == FormFeed) {
      paper.formFeed();
    } else if (c == Tab) {
      paper.tab();
    } else if (b >= 32) {
      paper.put(c);
    }  // other control bytes drive printer features this paper does not have
  }
  return paper.take();
}

}  // namespace jk
