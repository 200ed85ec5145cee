#pragma once
#include <string_view>

#include <emscripten/html5.h>

#include "frontends/common/interactive_host.h"
#include "frontends/web/browser/page_bridge.h"
#include "frontends/web/web_key_map.h"
#include "printing/layout/paper_size.h"
#include "system/message_log.h"

namespace jk {

// The program on a web page.
//   Supports: the screen in a canvas with the screen's text beside it for screen readers; keys
//   from the keyboard, the page's touch keys and its text field; the real clock; the beep through
//   the page's audio; print jobs as print-ready sheets; the screen dump as a PNG download (F12 or
//   the page's button); messages in the page's status line; the tab closing as the window
//   closing.
//   Not: signals, a printer destination (the browser's print dialog is the printer), a dump
//   folder (the browser's downloads are).
// The key queue, the clock, the waits and the messages are the interactive host's: at rest the
// program sleeps until a key, a message's end or the tab closing, and while it waits the page has
// the browser. When the tab closes the next key read or clock wait
// throws HostClosed.
class WebHost : public InteractiveHost {
 public:
  // Print jobs and screen dumps are laid out for that paper.
  WebHost(PaperSize paper, MessageLog& log);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  void beep() override;

  // From the page: a key went down (a key's name as the browser names it: "a", "ArrowUp"...);
  // true when the program (or the host) takes it.
  bool keyDown(std::string_view name, KeyModifiers modifiers, bool repeat);
  // From the page: the screen dump button.
  void saveScreenDump();
  // From the page: the tab is closing.
  void close();

 protected:
  void pumpEvents(int timeoutMs) override;
  void show(const Frame& frame) override;
  void showMessage(const std::string& text) override;

 private:
  PaperSize paper_;
  bool shownOnce_ = false;
  ScreenPixels shownPixels_{};
  page::Cursor shownCursor_;
};

}  // namespace jk
