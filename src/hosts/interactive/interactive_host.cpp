#include "hosts/interactive/interactive_host.h"

#include "platform/failure.h"

namespace jk {

namespace {

// How long an empty key read waits for input: a few milliseconds, well under one clock tick,
// so that loops polling the keyboard leave the processor idle.
constexpr int IdleMilliseconds = 8;

}  // namespace

InteractiveHost::InteractiveHost(std::unique_ptr<PrinterDevice> printer,
                                 std::unique_ptr<ScreenDumper> dumper)
    : printer_(std::move(printer)), dumper_(std::move(dumper)) {
  printer_->setWaitHook([this] { whilePrinterWaits(); });
}

void InteractiveHost::whilePrinterWaits() {
  printerWaiting_ = true;
  try {
    pumpEvents(0);
  } catch (...) {
    printerWaiting_ = false;
    throw;
  }
  printerWaiting_ = false;
  throwIfClosed();
}

void InteractiveHost::present(const Screen& screen) {
  screen_ = &screen;
  if (screen.version() == shownVersion_) return;
  shownVersion_ = screen.version();
  show(screen);
}

std::optional<Key> InteractiveHost::pollKey() {
  pumpEvents(0);
  if (keys_.empty() && !closed_) pumpEvents(IdleMilliseconds);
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
    pumpEvents(clock_.millisecondsToNextTick());
  }
  throwIfClosed();
}

void InteractiveHost::dumpScreen() {
  // The printer is busy with a job: the screen is saved but not printed, rather than starting a
  // second wait inside the first.
  if (screen_ && dumper_) dumper_->dump(*screen_, !printerWaiting_);
}

void InteractiveHost::throwIfClosed() const {
  if (closed_) throw HostClosed{};
}

}  // namespace jk
