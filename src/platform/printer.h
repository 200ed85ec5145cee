#pragma once
#include <string_view>

#include "platform/host.h"

namespace jk {

// The line printer as the program addresses it: text, line ends (CR LF), moves to a column, and a
// line width after which the printer's driver breaks lines itself.
class Printer {
 public:
  static constexpr int DefaultWidth = 80;
  static constexpr int NoLineBreak = 255;

  explicit Printer(Host& host) : host_(host) {}

  // Never touches the device.
  void setWidth(int width) { width_ = width; }
  int width() const { return width_; }

  void writeText(std::string_view text);
  // Line feeds alone, the column kept: the paper moves up `count` lines with no carriage return
  // (the occasion sheet's top and bottom margins).
  void feedLines(int count);
  void endLine();
  // Blanks until n - 1 characters stand on the line; when n or more already stand there, the
  // line is ended first.
  void moveToColumn(int n);
  // Ends the job; a destination that takes only whole jobs reports its failure here.
  void endJob();

  int column() const { return column_; }

 private:
  // The column once `text` stands on the line from the current column.
  int columnAfter(std::string_view text) const;

  Host& host_;
  int width_ = DefaultWidth;
  int column_ = 0;  // printable bytes since the last carriage return
};

}  // namespace jk
