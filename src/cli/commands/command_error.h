#pragma once
#include <stdexcept>

namespace jk {

// A command that cannot do what it was asked: one line for standard error, exit status 2.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace jk
