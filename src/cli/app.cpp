#include "cli/app.h"

#include <iostream>
#include <new>
#include <stdexcept>

#include "cli/command_line.h"
#include "cli/commands/commands.h"
#include "cli/host_kinds.h"
#include "system/message_log.h"

namespace jk {

namespace {

// A bad option or script, a folder or printer that cannot be used, a host that cannot start:
// one line on standard error.
int refuse(const std::exception& e) {
  writeMessageLine(e.what());
  return BadCommandLineStatus;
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
    checkCommandLine(options);
    if (!options.command.empty()) {
      runCommand(options);
      return 0;
    }
    return exitStatus(runOnChosenHost(options));
  } catch (const std::runtime_error& e) {
    return refuse(e);
  } catch (const std::invalid_argument& e) {
    return refuse(e);
  } catch (const std::bad_alloc&) {
    writeStandardError("jkcal: out of memory\n");
    return 1;
  }
}

}  // namespace jk
