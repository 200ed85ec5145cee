#pragma once
#include <memory>
#include <optional>
#include <string>

#include "frontends/common/clock.h"
#include "frontends/common/key_wait.h"
#include "frontends/common/real_clock.h"
#include "frontends/common/screen_dump.h"
#include "platform/frame.h"
#include "platform/host.h"
#include "system/message_log.h"

namespace jk {

// What the window, the terminal and the web page share: the clock, the keys typed ahead,
// the printer, the screen dump and the messages. A host fills the queue from its events in
// pumpEvents(); when the user closes it the next key read or clock wait throws HostClosed. Each
// message goes to the log and is shown beside the screen for a few seconds.
//   Supports: keys typed ahead, read in order; the real clock (18.2065 ticks a second), with
//   waits that leave the processor idle and, at rest (see KeyWait), sleep until the host's input
//   or a timer it needs wakes it; the screen shown when the program waits, once for each change
//   still there by then, as a Frame with the cursor of a line being typed; the printer's waits,
//   during which the host goes on handling its events; the screen dump (saved, and printed where
//   the printer prints pictures, not while the printer waits on a job); messages for a few
//   seconds.
//   Not: drawing, sound or the keys' meaning (each front end's own), a virtual clock (the
//   headless host's).
class InteractiveHost : public Host {
 public:
  static constexpr double MessageSeconds = 6;

  // While the printer waits on its destination the host goes on handling its events. The clock
  // is the machine's unless a test gives one of its own.
  InteractiveHost(std::unique_ptr<PrinterDevice> printer, std::unique_ptr<ScreenDumper> dumper,
                  MessageLog& log, std::unique_ptr<Clock> clock = std::make_unique<RealClock>());
  ~InteractiveHost() override;

  void present(const Screen& screen) override;
  std::optional<Key> pollKey() override;
  std::int64_t ticks() override { return clock_->ticks(); }
  void waitForNextTick() override;
  PrinterDevice& printer() override { return *printer_; }
  void ending(const Screen&) override { screen_ = nullptr; }
  void report(const std::string& message) override { log_.report(message); }

 protected:
  // Waits up to timeoutMs (KeyWait::Forever: no limit) for input and handles every event that
  // is there.
  virtual void pumpEvents(int timeoutMs) = 0;
  // Milliseconds until a timer of the host's own must run (KeyWait::Forever for none): a sleep
  // at rest ends then and pumpEvents() runs it.
  virtual int timerMilliseconds() const { return KeyWait::Forever; }
  // False for a host that waits as the program asks, every read that finds nothing a little, and
  // shows each screen as it is presented, rather than sleeping at rest.
  virtual bool sleepsAtRest() const { return true; }
  // Shows the frame of the screen; called when the screen's version changed.
  virtual void show(const Frame& frame) = 0;
  // Shows a message beside the screen; an empty text takes it away.
  virtual void showMessage(const std::string& text) = 0;

  void queueKey(Key key) { keys_.push(key); }
  // A key the system sends again while it is held: dropped while the program has not yet taken
  // the key before it, so that repeats never pile up and the movement stops when it is let go.
  void queueRepeat(Key key) {
    if (keys_.empty()) keys_.push(key);
  }
  void requestClose() { closed_ = true; }
  bool closeRequested() const { return closed_; }
  // A hang-up, termination or interrupt: the program ends as when the user closes the host.
  void requestCloseBySignal() { closed_ = bySignal_ = true; }
  void dumpScreen();
  // Forgets what was shown, so that the screen is shown again when the program next waits.
  void invalidate() {
    shownVersion_ = ~std::uint64_t{0};
    frame_.reset();
  }
  const Screen* currentScreen() const { return screen_; }
  // The frame shown last, or nullptr before the first.
  const Frame* currentFrame() const { return frame_ ? &*frame_ : nullptr; }
  // True while the program waits for input with no key typed ahead (a read of the keyboard found
  // nothing, or the program is at rest), false in the other waits.
  bool waitingForKey() const { return waitingForKey_; }
  // True while the program is at rest: it sleeps until input comes (or a message's end, or a
  // timer of the host's), having left the screen as it will stay.
  bool atRest() const { return atRest_; }
  // The message shown beside the screen now (empty for none), for a host that draws it again.
  const std::string& shownMessage() const { return message_; }

 private:
  void throwIfClosed() const;
  void whilePrinterWaits();
  void pump(int timeoutMs);
  // Sleeps until a key or a close, waking for the message's end and the host's timers.
  void restUntilInput();
  void pumpWaitingForKey(int timeoutMs);
  // Shows the screen, if it changed since it was last shown.
  void showChanges();
  // Shows a message that came, or takes away one whose time is up.
  void updateMessage();

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<PrinterDevice> printer_;
  std::unique_ptr<ScreenDumper> dumper_;
  KeyWait keys_;
  const Screen* screen_ = nullptr;
  std::optional<Frame> frame_;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool closed_ = false;
  bool printerWaiting_ = false;
  bool bySignal_ = false;
  bool waitingForKey_ = false;
  bool atRest_ = false;
  MessageLog& log_;
  std::string message_;
  std::string arrived_;           // the latest message, not yet shown
  std::int64_t messageEnds_ = 0;  // the tick at which the message shown is taken away
};

}  // namespace jk
