/*
 * Blocks the signals and opens a non-blocking signalfd on the same set, so that they wait to be
 * read by arrived(); the destructor empties and closes it before it restores the old mask.
 */
#include "frontends/common/signal_watch.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace jk {

namespace {

sigset_t watchedSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGHUP);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

SignalWatch::SignalWatch() {
  const sigset_t set = watchedSignals();
  // Blocking comes first, so that a signal sent before the descriptor exists stays pending and is
  // read later.
  sigprocmask(SIG_BLOCK, &set, &previous_);
  fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd_ < 0) {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
    throw std::runtime_error(std::string("cannot watch for signals: ") + std::strerror(errno));
  }
}

SignalWatch::~SignalWatch() {
  while (arrived()) {
  }  // the program is ending anyway: a signal still pending must not kill it half-way out
  ::close(fd_);
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

bool SignalWatch::arrived() {
  signalfd_siginfo info;
  // With nothing pending the read fails at once, and signal_ keeps its last value.
  if (::read(fd_, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return false;
  signal_ = static_cast<int>(info.ssi_signo);
  return true;
}

}  // namespace jk
