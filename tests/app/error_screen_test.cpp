#include <gtest/gtest.h>

#include <memory>

#include "app/run_program.h"
#include "frontends/headless/scripted_host.h"
#include "platform/failure.h"
#include "platform/memory_file_store.h"
#include "platform/screen_image.h"

namespace jk {
namespace {

// A printer that is never ready: the occasion sheet's failure reaches the top.
class BrokenPrinter : public PrinterDevice {
 public:
  void write(std::string_view) override { throw PlatformFailure("printer not ready"); }
  void endJob() override {}
};

TEST(ErrorScreen, ShowsTheFixedLineWaitsForEnterAndEndsTheRun) {
  // EDIT DATABASE for January, Escape, print the sheet; then text and other keys before Enter.
  ScriptedHost host(parseKeyScript("{Right}{Down}{Enter}{Enter}{Esc}y{Snap error}x{Up}{Enter}"),
                    {.printer = std::make_unique<BrokenPrinter>()});
  MemoryFileStore files;
  EXPECT_EQ(runProgram(host, files), RunEnd::ErrorScreen);
  EXPECT_EQ(host.count("beep"), 1);
  EXPECT_EQ(host.count("printer-failure"), 1);
  EXPECT_EQ(host.snapshots().at("final").mode(), ScreenMode::Graphics);
  // Row 12 from column 30, on an otherwise empty text screen.
  const Screen& error = host.snapshots().at("error");
  EXPECT_EQ(error.mode(), ScreenMode::Text);
  const std::string text = screenText(error);
  const std::string row12 = text.substr(11 * 81, 80);
  EXPECT_EQ(row12.substr(29, 22), "ERROR...Enter for DOS ");
  EXPECT_EQ(row12.substr(0, 29), std::string(29, ' '));
}

}  // namespace
}  // namespace jk
