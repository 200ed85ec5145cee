#pragma once
#include "platform/file_store.h"
#include "platform/host.h"

namespace jk {

enum class EndReason { Quit, ErrorScreen };

// Runs the whole program on a host: start-up, the menu, and the error screen when a failure
// reaches the top. Other exceptions (the host closing, a script used up) pass on to the caller.
EndReason runProgram(Host& host, FileStore& files);

}  // namespace jk
