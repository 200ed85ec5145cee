/*
 * Runs the command from its arguments to its exit status. Parsing comes first, help and version
 * answer at once, and the rest goes to the headless or the interactive host. Failures travel up as
 * exceptions and become one line on standard error in runJkcal.
 */
#include "hosts/app.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "hosts/command_line.h"
#include "hosts/headless/headless_host.h"
#include "hosts/interactive_hosts.h"
#include "hosts/printer_destination.h"

namespace jk {

namespace {

std::string readScript(const std::string& path) {
  if (path == "-") {
    // The stream buffer iterators copy the bytes as they are, where formatted reading would skip
    // white space.
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError("cannot read the key script " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

int runHeadless(const Options& options) {
  auto script = parseKeyScript(readScript(options.keys));
  PrinterFactory printer;
  if (!options.printer.empty()) {
    const PaperSize paper = chosenPaper(options);
    // The factory may be called after this block has ended, so the paper is captured by value. The
    // options are captured by reference and must outlive the host, which they do as a local of
    // runJkcal.
    printer = [&options, paper](PrintReport report) {
      return makePrinterDevice(options.printer, paper, std::move(report));
    };
  }
  HeadlessHost host(std::move(script), options.outDir, printer);
  host.setMessageSink(
      [](const std::string& message) { std::cerr << "jkcal: " << message << std::endl; });
  return runHeadlessSession(host, options.dataDir);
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
  }
}

}  // namespace jk
