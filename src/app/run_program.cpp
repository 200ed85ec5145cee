#include "app/run_program.h"

#include "app/error_screen.h"
#include "app/main_menu.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/program_state.h"

namespace jk {

EndReason runProgram(Host& host, FileStore files) {
  Platform platform(host, std::move(files));
  ProgramState state;
  try {
    startUp(platform, state);
  } catch (const ProgramEnd&) {
    host.ending(platform.screen());
    return EndReason::Quit;
  } catch (const PlatformFailure& failure) {
    host.report(failure.what());
    showErrorScreen(platform);
    host.ending(platform.screen());
    return EndReason::ErrorScreen;
  }
  return EndReason::Quit;
}

}  // namespace jk
