#pragma once
#include "platform/file_store.h"
#include "platform/host.h"

namespace jk {

// Every way a run of the program ends, whatever the host.
enum class RunEnd {
  Quit,          // Q or QUIT PROGRAM
  ErrorScreen,   // a failure reached the top and the error screen was shown
  ScriptUsedUp,  // a scripted host has no more keys and the program has settled
  HostClosed,    // the user closed the window, or the terminal went away
  Signal,        // a hang-up, termination or interrupt, taken as a close
  WorkLost,      // a close or signal, and confirmed work could not be saved on the way out
};

// The process's exit status for a run that ended so: 0 for every normal end, 1 after the error
// screen or when work was lost. This is the only place that decides it.
int exitStatus(RunEnd end);

// A command line or key script that cannot be run: nothing ran.
inline constexpr int BadCommandLineStatus = 2;

// Runs the whole program on a host: start-up, the menu, the error screen when a failure reaches
// the top, and every other way out (the host closing, a script used up) told apart.
RunEnd runProgram(Host& host, FileStore& files);

}  // namespace jk
