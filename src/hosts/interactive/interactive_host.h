#pragma once
#include <deque>
#include <memory>

#include "hosts/interactive/real_clock.h"
#include "hosts/interactive/screen_dump.h"
#include "platform/host.h"

namespace jk {

// What the window and the terminal share: the real clock, the keys typed ahead, the printer and
// the screen dump. A host fills the queue from its events in pumpEvents(); when the user closes it
// the next key read or clock wait throws HostClosed.
class InteractiveHost : public Host {
 public:
  // While the printer waits on its destination the host goes on handling its events.
  InteractiveHost(std::unique_ptr<PrinterDevice> printer, std::unique_ptr<ScreenDumper> dumper);

  void present(const Screen& screen) override;
  std::optional<Key> pollKey() override;
  std::int64_t ticks() override { return clock_.ticks(); }
  void waitForNextTick() override;
  PrinterDevice& printer() override { return *printer_; }
  void ending(const Screen&) override { screen_ = nullptr; }

 protected:
  // Waits up to timeoutMs for input and handles every event that is there.
  virtual void pumpEvents(int timeoutMs) = 0;
  // Shows the screen; called when its version changed.
  virtual void show(const Screen& screen) = 0;

  void queueKey(Key key) { keys_.push_back(key); }
  void requestClose() { closed_ = true; }
  void dumpScreen();
  // Forgets what was shown, so that the next present() shows the screen again.
  void invalidate() { shownVersion_ = ~std::uint64_t{0}; }
  const Screen* currentScreen() const { return screen_; }

 private:
  void throwIfClosed() const;
  void whilePrinterWaits();

  RealClock clock_;
  std::unique_ptr<PrinterDevice> printer_;
  std::unique_ptr<ScreenDumper> dumper_;
  std::deque<Key> keys_;
  const Screen* screen_ = nullptr;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool closed_ = false;
  bool printerWaiting_ = false;
};

}  // namespace jk
