#include "app/run_program.h"

#include "app/error_screen.h"
#include "app/main_menu.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/program_state.h"

namespace jk {

EndReason runProgram(Host& host, FileStore& files) {
  Platform platform(host, files);
  ProgramState state;
  try {
    startUp(platform, state);
  } catch (const ProgramEnd&) {
    host.ending(platform.screen());
    return EndReason::Quit;
  } catch (const PlatformFailure& failure) {
    // Closed on the error screen: the failure still ends the run as a failure.
    try {
      showErrorScreen(platform);
    } catch (const HostClosed& closed) {
      throw HostClosed{closed.lost.empty() ? failure.what() : closed.lost};
    }
    host.ending(platform.screen());
    return EndReason::ErrorScreen;
  }
  return EndReason::Quit;
}

}  // namespace jk
