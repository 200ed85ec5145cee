/*
 * Checks how Printer keeps track of the column and which bytes it passes to the host. writeText
 * puts in a line end when a printable character would go past the width, and moveToColumn, endLine
 * and feedLines depend on or change the same column. ScriptedHost gathers the bytes, so the tests
 * compare exact output.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include "frontends/headless/scripted_host.h"
#include "platform/failure.h"

namespace jk {
namespace {

TEST(Printer, BreaksLinesAtTheDefaultWidth) {
  ScriptedHost host({});
  Printer printer(host);
  printer.writeText(std::string(85, 'x'));
  // The break comes before the 81st character and not after the 80th, so a line that is exactly
  // full gets no extra line end.
  EXPECT_EQ(host.printed(), std::string(80, 'x') + "\r\n" + std::string(5, 'x'));
}

TEST(Printer, WidthNoLineBreakNeverBreaks) {
  ScriptedHost host({});
  Printer printer(host);
  printer.setWidth(Printer::NoLineBreak);
  printer.writeText(std::string(300, 'x'));
  EXPECT_EQ(host.printed(), std::string(300, 'x'));
}

// Text that carries its own line ends: a carriage return starts the count again, other control
// bytes take no room, and the driver's break still falls on the first printable byte past the
// width.
TEST(Printer, ControlBytesInTheTextKeepTheirMeaning) {
  struct Case {
    int width;
    std::string text;
    std::string printed;
    int column;
  };
  // In `abc\a\ndefg` at width 5 the bell and the line feed leave the column at 3; d and e fill the
  // line, and the break before f ends with column 2. In `abcde\r\n` the text's own return comes at
  // the full width, so no break is added. Width 0 breaks before each character.
  const Case cases[] = {
      {5, "abcd\r\nefghij", "abcd\r\nefghi\r\nj", 1},
      {5, "abcde\r\n", "abcde\r\n", 0},
      {5, "abc\a\ndefg", "abc\a\nde\r\nfg", 2},
      {2, "\n\n\nxyz", "\n\n\nxy\r\nz", 1},
      {0, "ab", "\r\na\r\nb", 1},
      {Printer::NoLineBreak, std::string(100, 'x') + "\r\n" + std::string(300, 'y'),
       std::string(100, 'x') + "\r\n" + std::string(300, 'y'), 300},
  };
  for (const Case& c : cases) {
    ScriptedHost host({});
    Printer printer(host);
    printer.setWidth(c.width);
    printer.writeText(c.text);
    EXPECT_EQ(host.printed(), c.printed) << c.width << " " << c.text;
    EXPECT_EQ(printer.column(), c.column) << c.width << " " << c.text;
  }
}

TEST(Printer, LineFeedsDoNotCountCarriageReturnResets) {
  ScriptedHost host({});
  Printer printer(host);
  // Bare line feeds go down without a return, so the column stays where it was, here 0.
  printer.feedLines(3);
  EXPECT_EQ(printer.column(), 0);
  printer.writeText("abc");
  EXPECT_EQ(printer.column(), 3);
  printer.endLine();
  EXPECT_EQ(printer.column(), 0);
  EXPECT_EQ(host.printed(), "\n\n\nabc\r\n");
}

TEST(Printer, MoveToColumn) {
  ScriptedHost host({});
  Printer printer(host);
  std::size_t from = 0;
  // Returns what was printed since the previous call and moves the mark on, so a call with its
  // result unused just skips those bytes.
  const auto printedSince = [&] {
    const std::string bytes = host.printed().substr(from);
    from = host.printed().size();
    return bytes;
  };
  // Columns count from 1: to stand at column 40, 39 blanks have to come before it.
  printer.moveToColumn(40);
  EXPECT_EQ(printedSince(), std::string(39, ' '));
  printer.endLine();
  printedSince();
  printer.writeText(std::string(39, 'a'));
  printer.moveToColumn(40);  // 39 stand: nothing to add
  EXPECT_EQ(printedSince(), std::string(39, 'a'));
  printer.writeText("b");  // now 40 stand: the line is ended first
  // With 40 characters standing, column 40 is already taken and the printer cannot go back, so a
  // new line is begun and filled with 39 blanks.
  printer.moveToColumn(40);
  EXPECT_EQ(printedSince(), "b\r\n" + std::string(39, ' '));
}

TEST(Printer, EndJobReachesTheDevice) {
  ScriptedHost host({});
  Printer printer(host);
  printer.endJob();
  EXPECT_EQ(host.printJobs(), 1);
}

}  // namespace
}  // namespace jk
