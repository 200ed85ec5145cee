#include "hosts/app.h"

#include <fstream>
#include <iostream>
#include <new>
#include <vector>

#include "hosts/command_line.h"
#include "hosts/headless/headless_host.h"
#include "hosts/interactive_hosts.h"
#include "hosts/printer_destination.h"
#include "platform/disk_file_store.h"

namespace jk {

namespace {

// A script longer than any a person or a program would write is refused before it fills the
// memory: a device such as /dev/zero never ends.
constexpr std::size_t MaxScriptBytes = std::size_t{16} << 20;

std::string readBounded(std::istream& in, const std::string& path) {
  std::string text;
  std::vector<char> buffer(std::size_t{1} << 16);
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxScriptBytes) {
      throw ScriptError("the key script " + path + " is larger than 16 MiB");
    }
  }
  if (in.bad()) throw ScriptError("cannot read the key script " + path);
  return text;
}

std::string readScript(const std::string& path) {
  if (path == "-") return readBounded(std::cin, "on standard input");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError("cannot read the key script " + path);
  return readBounded(file, path);
}

int runHeadless(const Options& options) {
  auto script = parseKeyScript(readScript(options.keys));
  std::unique_ptr<PrinterDevice> printer;
  if (!options.printer.empty()) printer = makePrinterDevice(options.printer);
  HeadlessHost host(std::move(script), options.outDir, std::move(printer));
  DiskFileStore files(options.dataDir);
  return runHeadlessSession(host, files);
}

}  // namespace

int runJkcal(const std::vector<std::string>& args) {
  try {
    const Options options = parseCommandLine(args);
    if (options.help) {
      std::cout << usageText();
      return 0;
    }
    if (options.version) {
      std::cout << "jkcal 2.0\n";
      return 0;
    }
    if (options.host == "headless") return runHeadless(options);
    return runInteractive(options);
  } catch (const UsageError& e) {
    std::cerr << "jkcal: " << e.what() << "\n";
    return 2;
  } catch (const ScriptError& e) {
    std::cerr << "jkcal: " << e.what() << "\n";
    return 2;
  } catch (const std::invalid_argument& e) {
    std::cerr << "jkcal: " << e.what() << "\n";
    return 2;
  } catch (const std::runtime_error& e) {
    std::cerr << "jkcal: " << e.what() << "\n";
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << "jkcal: out of memory\n";
    return 1;
  }
}

}  // namespace jk
