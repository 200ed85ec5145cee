#pragma once
#include "system/system_calls.h"

namespace jk::test {

// The system's calls as an ordinary user who owns the files meets them: the owner's permission
// bits are kept even when the tests run as root (as CI does), so that a read-only file or
// folder refuses what it would refuse that user. Other calls are the real ones.
class UserCalls : public PosixCalls {
 public:
  int open(const char* path, int flags, mode_t mode) override;
  int access(const char* path, int mode) override;
  int rename(const char* from, const char* to) override;
  int unlink(const char* path) override;
};

}  // namespace jk::test
