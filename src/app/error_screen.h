#pragma once
#include "platform/platform.h"

namespace jk {

// The one answer to a failure that nothing else handles: a fixed line, Enter, every file closed.
// The caller then ends the run.
void showErrorScreen(Platform& platform);

}  // namespace jk
