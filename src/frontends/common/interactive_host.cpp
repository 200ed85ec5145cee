#include "frontends/common/interactive_host.h"

#include <utility>

#include "platform/failure.h"

namespace jk {

namespace {

// How long an empty key read waits for input: a few milliseconds, well under one clock tick,
// so that loops polling the keyboard leave the processor idle.
constexpr int IdleMilliseconds = 8;

}  // namespace

InteractiveHost::InteractiveHost(std::unique_ptr<PrinterDevice> printer,
                                 std::unique_ptr<ScreenDumper> dumper, MessageLog& log)
    : printer_(std::move(printer)), dumper_(std::move(dumper)), log_(log) {
  log_.setDisplay([this](const std::string& message) {
    arrived_ = message;
    updateMessage();  // at once: the program may be about to wait for a printer or a file
  });
  printer_->setWaitHook([this] { whilePrinterWaits(); });
}

void InteractiveHost::whilePrinterWaits() {
  printerWaiting_ = true;
  try {
    pump(0);
  } catch (...) {
    printerWaiting_ = false;
    throw;
  }
  printerWaiting_ = false;
  throwIfClosed();
}

InteractiveHost::~InteractiveHost() {
  log_.setDisplay({});
}

void InteractiveHost::present(const Screen& screen) {
  screen_ = &screen;
  updateMessage();
  if (screen.version() == shownVersion_) return;
  shownVersion_ = screen.version();
  frame_ = makeFrame(screen);
  show(*frame_);
}

std::optional<Key> InteractiveHost::pollKey() {
  pump(0);
  if (keys_.empty() && !closed_) {
    waitingForKey_ = true;
    try {
      pump(IdleMilliseconds);
    } catch (...) {
      waitingForKey_ = false;
      throw;
    }
    waitingForKey_ = false;
  }
  throwIfClosed();
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void InteractiveHost::waitForNextTick() {
  const std::int64_t start = clock_.ticks();
  while (clock_.ticks() == start) {
    throwIfClosed();
    pump(clock_.millisecondsToNextTick());
  }
  throwIfClosed();
}

void InteractiveHost::dumpScreen() {
  // The printer is busy with a job: the screen is saved but not printed, rather than starting a
  // second wait inside the first.
  if (screen_ && dumper_) dumper_->dump(*screen_, !printerWaiting_);
}

void InteractiveHost::pump(int timeoutMs) {
  pumpEvents(timeoutMs);
  updateMessage();
}

void InteractiveHost::updateMessage() {
  if (!arrived_.empty()) {
    message_ = std::exchange(arrived_, {});
    messageEnds_ = clock_.ticks() + static_cast<std::int64_t>(MessageSeconds * TicksPerSecond);
    showMessage(message_);
  } else if (!message_.empty() && clock_.ticks() >= messageEnds_) {
    message_.clear();
    showMessage(message_);
  }
}

void InteractiveHost::throwIfClosed() const {
  if (closed_) throw HostClosed{.bySignal = bySignal_};
}

}  // namespace jk
