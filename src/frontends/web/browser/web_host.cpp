#include "frontends/web/browser/web_host.h"

#include <emscripten.h>

#include <memory>

#include "frontends/common/host_cursor.h"
#include "frontends/common/key_wait.h"
#include "frontends/common/monitor_image.h"
#include "frontends/web/browser/web_printer.h"
#include "frontends/web/print_page.h"
#include "frontends/web/web_key_map.h"

namespace jk {

namespace {

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* host) {
  return static_cast<WebHost*>(host)->keyDown(
      event->key, {event->ctrlKey != 0, event->altKey != 0, event->shiftKey != 0},
      event->repeat != 0);
}

}  // namespace

WebHost::WebHost(PaperSize paper, MessageLog& log)
    : InteractiveHost(std::make_unique<WebPrinterDevice>(paper), nullptr, log), paper_(paper) {
  page::attach(this);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKeyDown);
}

WebHost::~WebHost() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  page::attach(nullptr);
}

// Events reach the host between the program's waits (the page calls in), so a wait of 0 has
// nothing to handle; a longer one yields the browser until its time is up or a key wakes it, and
// one at rest (KeyWait::Forever) until a key or the tab closing wakes it, with no timer at all.
void WebHost::pumpEvents(int timeoutMs) {
  if (timeoutMs == KeyWait::Forever) {
    page::sleep(page::UntilWoken, waitingForKey(), atRest());
  } else if (timeoutMs > 0) {
    page::sleep(timeoutMs, waitingForKey(), atRest());
  }
}

void WebHost::show(const Frame& frame) {
  const bool visible = hostCursorShown(frame);
  const page::Cursor cursor{visible, visible ? frame.cursorRow : 0,
                            visible ? frame.cursorColumn : 0};
  const bool cursorMoved = cursor.visible != shownCursor_.visible ||
                           cursor.row != shownCursor_.row || cursor.column != shownCursor_.column;
  // Screens redraw what already stands (a menu writes its pointer on every pass): only a real
  // change reaches the canvas, so that a page left alone costs the browser nothing.
  if (shownOnce_ && frame.pixels == shownPixels_ && !cursorMoved) return;
  shownOnce_ = true;
  shownPixels_ = frame.pixels;
  shownCursor_ = cursor;
  page::showScreen(frame, cursor);
}

void WebHost::showMessage(const std::string& text) {
  page::say(text);
}

void WebHost::beep() {
  page::beep();
}

bool WebHost::keyDown(std::string_view name, KeyModifiers modifiers, bool repeat) {
  const KeyPress press = mapBrowserKey(name, modifiers);
  switch (press.action) {
    case KeyPress::Action::Key:
      if (repeat) {
        queueRepeat(press.key);
      } else {
        queueKey(press.key);
      }
      page::wake();
      return true;
    case KeyPress::Action::Dump:
      if (!repeat) saveScreenDump();
      return true;
    case KeyPress::Action::FullScreen:
      if (!repeat) page::toggleFullScreen();
      return true;
    case KeyPress::Action::None:
      break;
  }
  return false;
}

void WebHost::saveScreenDump() {
  const Frame* frame = currentFrame();
  if (!frame || !currentScreen()) return;
  page::saveScreenDump(monitorImage(frame->pixels), picturePageJson(paper_, frame->mode));
}

void WebHost::close() {
  requestClose();
  page::wake();
}

}  // namespace jk

// The page's buttons, touch keys and text field, and the tab closing reach the host through these.
extern "C" {
EMSCRIPTEN_KEEPALIVE void jkcalDumpScreen(jk::WebHost* host) {
  host->saveScreenDump();
}
EMSCRIPTEN_KEEPALIVE void jkcalClose(jk::WebHost* host) {
  host->close();
}
// A key from the page as the browser would name it; 1 when the program took it.
EMSCRIPTEN_KEEPALIVE int jkcalKey(jk::WebHost* host, const char* name, int ctrl, int alt, int shift,
                                  int repeat) {
  return host->keyDown(name, {ctrl != 0, alt != 0, shift != 0}, repeat != 0) ? 1 : 0;
}
}
