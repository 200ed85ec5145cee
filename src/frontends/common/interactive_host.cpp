#include "frontends/common/interactive_host.h"

#include <utility>

#include "platform/failure.h"

namespace jk {

namespace {

// The same picture, cursor and mode: showing the one again would change nothing.
bool looksSame(const Frame& a, const Frame& b) {
  return a.mode == b.mode && a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn &&
         a.cursorVisible == b.cursorVisible && a.typingLine == b.typingLine &&
         a.pixels == b.pixels && a.characters == b.characters;
}

int soonest(int a, int b) {
  if (a == KeyWait::Forever) return b;
  if (b == KeyWait::Forever) return a;
  return a < b ? a : b;
}

// Raises a flag for as long as it lives, however the scope is left.
class FlagRaised {
 public:
  explicit FlagRaised(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagRaised() { flag_ = false; }
  FlagRaised(const FlagRaised&) = delete;
  FlagRaised& operator=(const FlagRaised&) = delete;

 private:
  bool& flag_;
};

}  // namespace

InteractiveHost::InteractiveHost(std::unique_ptr<PrinterDevice> printer,
                                 std::unique_ptr<ScreenDumper> dumper, MessageLog& log,
                                 std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      printer_(std::move(printer)),
      dumper_(std::move(dumper)),
      log_(log) {
  log_.setDisplay([this](const std::string& message) {
    arrived_ = message;
    updateMessage();  // at once: the program may be about to wait for a printer or a file
  });
  printer_->setWaitHook([this] { whilePrinterWaits(); });
}

void InteractiveHost::whilePrinterWaits() {
  {
    const FlagRaised waiting(printerWaiting_);
    showChanges();
    pump(0);
  }
  throwIfClosed();
}

InteractiveHost::~InteractiveHost() {
  log_.setDisplay({});
}

// The screen is shown when the program next waits: a mark drawn and taken away again before
// then (the month page's, between two ticks) costs nothing.
void InteractiveHost::present(const Screen& screen) {
  screen_ = &screen;
  updateMessage();
  if (!sleepsAtRest()) showChanges();
}

void InteractiveHost::showChanges() {
  if (!screen_ || screen_->version() == shownVersion_) return;
  shownVersion_ = screen_->version();
  Frame frame = makeFrame(*screen_);
  if (frame_ && looksSame(frame, *frame_)) return;
  frame_ = std::move(frame);
  show(*frame_);
}

std::optional<Key> InteractiveHost::pollKey() {
  pump(0);
  throwIfClosed();
  if (auto key = keys_.take()) return key;
  const int timeoutMs =
      sleepsAtRest() ? keys_.readFoundNothing(screen_) : KeyWait::IdleMilliseconds;
  if (timeoutMs == KeyWait::Forever) {
    restUntilInput();
  } else if (timeoutMs > 0 && !closed_) {
    pumpWaitingForKey(timeoutMs);
  }
  throwIfClosed();
  return keys_.take();
}

void InteractiveHost::waitForNextTick() {
  const std::int64_t start = clock_->ticks();
  if (sleepsAtRest() && keys_.tickAtRest(screen_)) restUntilInput();
  while (clock_->ticks() == start) {
    throwIfClosed();
    pump(clock_->millisecondsToNextTick());
  }
  throwIfClosed();
}

void InteractiveHost::dumpScreen() {
  // The printer is busy with a job: the screen is saved but not printed, rather than starting a
  // second wait inside the first.
  if (screen_ && dumper_) dumper_->dump(*screen_, !printerWaiting_);
}

void InteractiveHost::pump(int timeoutMs) {
  if (timeoutMs != 0) showChanges();
  pumpEvents(timeoutMs);
  updateMessage();
}

void InteractiveHost::pumpWaitingForKey(int timeoutMs) {
  const FlagRaised waiting(waitingForKey_);
  pump(timeoutMs);
}

void InteractiveHost::restUntilInput() {
  const FlagRaised resting(atRest_);
  while (keys_.empty() && !closed_) {
    const int messageMs =
        message_.empty() ? KeyWait::Forever : clock_->millisecondsToTick(messageEnds_);
    pumpWaitingForKey(soonest(messageMs, timerMilliseconds()));
  }
}

void InteractiveHost::updateMessage() {
  if (!arrived_.empty()) {
    message_ = std::exchange(arrived_, {});
    messageEnds_ = clock_->ticks() + static_cast<std::int64_t>(MessageSeconds * TicksPerSecond);
    showMessage(message_);
  } else if (!message_.empty() && clock_->ticks() >= messageEnds_) {
    message_.clear();
    showMessage(message_);
  }
}

void InteractiveHost::throwIfClosed() const {
  if (closed_) throw HostClosed{.bySignal = bySignal_};
}

}  // namespace jk
