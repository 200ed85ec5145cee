#include "app/run_program.h"

#include "app/error_screen.h"
#include "app/main_menu.h"
#include "app/program_state.h"
#include "platform/failure.h"
#include "platform/platform.h"

namespace jk {

int exitStatus(RunEnd end) {
  switch (end) {
    case RunEnd::ErrorScreen:
    case RunEnd::WorkLost:
      return 1;
    case RunEnd::Quit:
    case RunEnd::ScriptUsedUp:
    case RunEnd::HostClosed:
    case RunEnd::Signal:
      return 0;
  }
  return 1;
}

namespace {

// The error screen waits for Enter; the host may end the run there first. A close there still
// ends a failed run; a script used up there ends as a used-up script does anywhere.
RunEnd endOnErrorScreen(Platform& platform, Host& host) {
  try {
    showErrorScreen(platform);
  } catch (const HostClosed&) {
    return RunEnd::ErrorScreen;
  } catch (const ScriptUsedUp&) {
    return RunEnd::ScriptUsedUp;
  }
  host.ending(platform.screen());
  return RunEnd::ErrorScreen;
}

}  // namespace

RunEnd runProgram(Host& host, FileStore& files) {
  Platform platform(host, files);
  ProgramState state;
  try {
    startUp(platform, state);
  } catch (const ProgramEnd&) {
    host.ending(platform.screen());
    return RunEnd::Quit;
  } catch (const PlatformFailure& failure) {
    host.report(failure.what());
    return endOnErrorScreen(platform, host);
  } catch (const HostClosed& closed) {
    if (closed.workLost) return RunEnd::WorkLost;
    return closed.bySignal ? RunEnd::Signal : RunEnd::HostClosed;
  } catch (const ScriptUsedUp&) {
    return RunEnd::ScriptUsedUp;
  }
  return RunEnd::Quit;
}

}  // namespace jk
