#pragma once
#include <deque>
#include <memory>

#include <emscripten/html5.h>

#include "frontends/common/real_clock.h"
#include "frontends/web/browser/page_bridge.h"
#include "platform/host.h"
#include "printing/layout/paper_size.h"

namespace jk {

// The program on a web page: the screen in a canvas, keys from the page, the real clock, the beep
// through the page's audio, print jobs as print-ready sheets, the screen dump as a PNG download.
// The program's loops wait as they do in the window; while they wait the page has the browser.
// When the tab closes, the next key read or clock wait throws HostClosed.
class WebHost : public Host {
 public:
  // Print jobs and screen dumps are laid out for that paper.
  explicit WebHost(PaperSize paper);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  void present(const Screen& screen) override;
  std::optional<Key> pollKey() override;
  std::int64_t ticks() override { return clock_.ticks(); }
  void waitForNextTick() override;
  void beep() override;
  PrinterDevice& printer() override { return *printer_; }
  void ending(const Screen&) override { screen_ = nullptr; }
  // Shown in the status line beside the screen.
  void report(const std::string& message) override;

  // From the page: a key went down; true when the program (or the host) takes it.
  bool keyDown(const EmscriptenKeyboardEvent& event);
  // From the page: the screen dump button.
  void dumpScreen();
  // From the page: the tab is closing.
  void close();

 private:
  void throwIfClosed() const;

  RealClock clock_;
  PaperSize paper_;
  std::unique_ptr<PrinterDevice> printer_;
  std::deque<Key> keys_;
  const Screen* screen_ = nullptr;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool shownOnce_ = false;
  ScreenPixels shownPixels_{};
  page::Cursor shownCursor_;
  bool closed_ = false;
};

}  // namespace jk
