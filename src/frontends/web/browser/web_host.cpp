#include "frontends/web/browser/web_host.h"

#include <emscripten.h>

#include "frontends/common/host_cursor.h"
#include "frontends/common/monitor_image.h"
#include "frontends/web/browser/page_bridge.h"
#include "frontends/web/browser/web_printer.h"
#include "frontends/web/print_page.h"
#include "frontends/web/web_key_map.h"
#include "platform/failure.h"

namespace jk {

namespace {

// How long an empty key read waits for a key: as in the window, a few milliseconds, well under
// one clock tick, so that polling loops leave the processor idle. Longer would leave the screen
// as it stands at the read (a page's cursor mark erased, say) on show for most of each tick.
constexpr int IdleMilliseconds = 8;

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* host) {
  return static_cast<WebHost*>(host)->keyDown(*event);
}

}  // namespace

WebHost::WebHost(PaperSize paper)
    : paper_(paper), printer_(std::make_unique<WebPrinterDevice>(paper)) {
  page::attach(this);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKeyDown);
}

WebHost::~WebHost() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  page::attach(nullptr);
}

void WebHost::present(const Screen& screen) {
  screen_ = &screen;
  const bool visible = hostCursorShown(screen);
  const page::Cursor cursor{visible, visible ? screen.cursorRow() : 0,
                            visible ? screen.cursorColumn() : 0};
  const bool cursorMoved = cursor.visible != shownCursor_.visible ||
                           cursor.row != shownCursor_.row || cursor.column != shownCursor_.column;
  if (screen.version() == shownVersion_ && !cursorMoved) return;
  shownVersion_ = screen.version();
  // Screens redraw what already stands (a menu writes its pointer on every pass): only a real
  // change reaches the canvas, so that a page left alone costs the browser nothing.
  const ScreenPixels pixels = renderScreen(screen);
  if (shownOnce_ && pixels == shownPixels_ && !cursorMoved) return;
  shownOnce_ = true;
  shownPixels_ = pixels;
  shownCursor_ = cursor;
  page::showScreen(shownPixels_, cursor);
}

std::optional<Key> WebHost::pollKey() {
  throwIfClosed();
  if (keys_.empty()) {
    page::sleep(IdleMilliseconds, true);
    throwIfClosed();
  }
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void WebHost::waitForNextTick() {
  const std::int64_t start = clock_.ticks();
  while (clock_.ticks() == start) {
    throwIfClosed();
    page::sleep(clock_.millisecondsToNextTick(), false);
  }
  throwIfClosed();
}

void WebHost::beep() {
  page::beep();
}

void WebHost::report(const std::string& message) {
  page::say(message);
}

bool WebHost::keyDown(const EmscriptenKeyboardEvent& event) {
  const KeyPress press =
      mapBrowserKey(event.key, {event.ctrlKey != 0, event.altKey != 0, event.shiftKey != 0});
  switch (press.action) {
    case KeyPress::Action::Key:
      keys_.push_back(press.key);
      page::wake();
      return true;
    case KeyPress::Action::Dump:
      if (!event.repeat) dumpScreen();
      return true;
    case KeyPress::Action::FullScreen:
      if (!event.repeat) page::toggleFullScreen();
      return true;
    case KeyPress::Action::None:
      break;
  }
  return false;
}

void WebHost::dumpScreen() {
  if (!screen_) return;
  page::saveScreenDump(monitorImage(renderScreen(*screen_)),
                       picturePageJson(paper_, screen_->mode()));
}

void WebHost::close() {
  closed_ = true;
  page::wake();
}

void WebHost::throwIfClosed() const {
  if (closed_) throw HostClosed{};
}

}  // namespace jk

// The page's buttons and the tab closing reach the host through these.
extern "C" {
EMSCRIPTEN_KEEPALIVE void jkcalDumpScreen(jk::WebHost* host) {
  host->dumpScreen();
}
EMSCRIPTEN_KEEPALIVE void jkcalClose(jk::WebHost* host) {
  host->close();
}
}
