#include "cli/app.h"

#include <new>
#include <stdexcept>

#include "cli/command_line.h"
#include "cli/commands/commands.h"
#include "cli/commands/output_file.h"
#include "cli/help_text.h"
#include "cli/host_kinds.h"
#include "system/shown_text.h"
#include "system/standard_error.h"

namespace jk {

namespace {

// A bad option or script, a folder or printer that cannot be used, a host that cannot start:
// one line on standard error.
int refuse(const std::exception& e) {
  sayOnStandardError(shownText(e.what()));
  return BadCommandLineStatus;
}

}  // namespace

int runJkcal(const std::vector<std::string>& args) {
  try {
    const Options options = parseCommandLine(args);
    if (options.help) {
      const Command* command = findCommand(options.command);
      writeStandardOutput(command ? commandHelpText(*command) : usageText());
      return 0;
    }
    if (options.version) {
      writeStandardOutput("jkcal 2.0\n");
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
    sayOnStandardError("out of memory");
    return 1;
  }
}

}  // namespace jk
