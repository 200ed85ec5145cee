#include "frontends/common/printed_bytes.h"

#include "platform/host.h"

namespace jk {

namespace {

// A host that offers only a printer, which keeps what it is sent.
class PrinterOnlyHost : public Host, private PrinterDevice {
 public:
  std::string bytes;

  PrinterOnlyHost() { bytes.reserve(8192); }  // a printed page or two without regrowing

  void present(const Screen&) override {}
  std::optional<Key> pollKey() override { return std::nullopt; }
  std::int64_t ticks() override { return 0; }
  void waitForNextTick() override {}
  void beep() override {}
  PrinterDevice& printer() override { return *this; }

 private:
  void write(std::string_view b) override { bytes += b; }
  void endJob() override {}
};

}  // namespace

std::string printedBytes(const std::function<void(Printer&)>& print) {
  PrinterOnlyHost host;
  Printer printer(host);
  print(printer);
  return std::move(host.bytes);
}

}  // namespace jk
