#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontends/common/interactive_host.h"

namespace jk {
namespace {

class NullPrinter : public PrinterDevice {
 public:
  void write(std::string_view) override {}
  void endJob() override {}
};

// An interactive host whose events are the test's: keys pressed and repeated between the
// program's reads. Where it would wait for input, a key of its own (Idle) says so.
const Key Idle = Key::character('#');

class KeyedHost : public InteractiveHost {
 public:
  explicit KeyedHost(MessageLog& log)
      : InteractiveHost(std::make_unique<NullPrinter>(), nullptr, log) {}
  using InteractiveHost::queueKey;
  using InteractiveHost::queueRepeat;
  void beep() override {}

  // The keys the program reads now, until none waits.
  std::vector<Key> readAll() {
    std::vector<Key> read;
    for (;;) {
      const std::optional<Key> key = pollKey();
      if (!key || *key == Idle) return read;
      read.push_back(*key);
    }
  }

 protected:
  void pumpEvents(int timeoutMs) override {
    if (timeoutMs != 0) queueKey(Idle);
  }
  void show(const Frame&) override {}
  void showMessage(const std::string&) override {}
};

TEST(KeyRepeat, RepeatsWaitOneAtATimeAndPressesAreAllKept) {
  MessageLog log;
  KeyedHost host(log);
  const Key right = Key::extended(77);
  const Key a = Key::character('a');
  // A held key's repeats while the program is busy: the first waits, the rest are dropped.
  host.queueKey(right);
  host.queueRepeat(right);
  host.queueRepeat(right);
  EXPECT_EQ(host.readAll(), std::vector<Key>{right});
  // Once the program has taken it, the next repeat waits again.
  host.queueRepeat(right);
  host.queueRepeat(right);
  EXPECT_EQ(host.readAll(), std::vector<Key>{right});
  // Keys pressed one by one are never dropped, however fast they come.
  host.queueKey(a);
  host.queueKey(a);
  host.queueKey(right);
  host.queueRepeat(right);
  EXPECT_EQ(host.readAll(), (std::vector<Key>{a, a, right}));
}

}  // namespace
}  // namespace jk
