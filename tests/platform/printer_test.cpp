#include "platform/printer.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace jk {
namespace {

class RecordingDevice : public PrinterDevice {
 public:
  void write(std::string_view bytes) override { out += bytes; }
  void endJob() override { ++jobs; }
  std::string out;
  int jobs = 0;
};

class StubHost : public Host {
 public:
  void present(const Screen&) override {}
  std::optional<Key> pollKey() override { return std::nullopt; }
  std::int64_t ticks() override { return 0; }
  void waitForNextTick() override {}
  void beep() override {}
  PrinterDevice& printer() override { return device; }
  RecordingDevice device;
};

TEST(Printer, BreaksLinesAtTheDefaultWidth) {
  StubHost host;
  Printer printer(host);
  printer.writeText(std::string(85, 'x'));
  EXPECT_EQ(host.device.out, std::string(80, 'x') + "\r\n" + std::string(5, 'x'));
}

TEST(Printer, WidthNoLineBreakNeverBreaks) {
  StubHost host;
  Printer printer(host);
  printer.setWidth(Printer::NoLineBreak);
  printer.writeText(std::string(300, 'x'));
  EXPECT_EQ(host.device.out, std::string(300, 'x'));
}

TEST(Printer, LineFeedsDoNotCountCarriageReturnResets) {
  StubHost host;
  Printer printer(host);
  printer.feedLines(3);
  EXPECT_EQ(printer.column(), 0);
  printer.writeText("abc");
  EXPECT_EQ(printer.column(), 3);
  printer.endLine();
  EXPECT_EQ(printer.column(), 0);
  EXPECT_EQ(host.device.out, "\n\n\nabc\r\n");
}

TEST(Printer, MoveToColumn) {
  StubHost host;
  Printer printer(host);
  printer.moveToColumn(40);
  EXPECT_EQ(host.device.out, std::string(39, ' '));
  host.device.out.clear();
  printer.endLine();
  host.device.out.clear();
  printer.writeText(std::string(39, 'a'));
  printer.moveToColumn(40);  // 39 stand: nothing to add
  EXPECT_EQ(host.device.out, std::string(39, 'a'));
  host.device.out.clear();
  printer.writeText("b");  // now 40 stand: the line is ended first
  printer.moveToColumn(40);
  EXPECT_EQ(host.device.out, "b\r\n" + std::string(39, ' '));
}

TEST(Printer, EndJobReachesTheDevice) {
  StubHost host;
  Printer printer(host);
  printer.endJob();
  EXPECT_EQ(host.device.jobs, 1);
}

}  // namespace
}  // namespace jk
