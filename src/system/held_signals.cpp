/*
 * Blocks the process-ending signals from construction to destruction, and between the two looks
 * among the pending ones for one that would end the process.
 */
#include "system/held_signals.h"

#include <pthread.h>

namespace jk {

namespace {

// Those whose default is to end the process and that a process may catch.
constexpr int Ending[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGALRM,   SIGUSR1,
                          SIGUSR2, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

}  // namespace

HeldSignals::HeldSignals() {
  sigemptyset(&held_);
  for (int signal : Ending) sigaddset(&held_, signal);
  pthread_sigmask(SIG_BLOCK, &held_, &previous_);
}

HeldSignals::~HeldSignals() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

bool HeldSignals::arrived() const {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  for (int signal : Ending) {
    // One that was blocked before construction stays blocked after the destructor, so it ends
    // nothing then.
    if (sigismember(&pending, signal) != 1 || sigismember(&previous_, signal) == 1) continue;
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) return true;
  }
  return false;
}

}  // namespace jk
