#pragma once
#include <stdexcept>
#include <string>

namespace jk {

// A platform operation that could not be carried out (a file that cannot be read, a printer that
// is not ready, a disk that is full). It never returns to its caller: it unwinds to the one
// failure handler, or to the yearly printout, which handles printer failures itself.
class PlatformFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The normal end of the program (Q in the menu, QUIT PROGRAM): unwinds to the top.
struct ProgramEnd {};

// The host wants the program to end now (its window was closed, a terminal hang-up). Screens
// that hold unsaved confirmed work save it on the way out and let this pass on.
struct HostClosed {
  bool bySignal = false;  // a hang-up, termination or interrupt rather than the user's close
  bool workLost = false;  // confirmed work could not be saved on the way out (and was reported)
};

// A scripted host has given its last key and the program has settled: unwinds to the top.
struct ScriptUsedUp {};

}  // namespace jk
