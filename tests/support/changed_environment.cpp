/*
 * Saves a variable's value at its first change and writes it back on destruction.
 */
#include "support/changed_environment.h"

#include <cstdlib>

namespace jk::test {

namespace {

void setOrUnset(const std::string& name, const char* value) {
  if (value) {
    ::setenv(name.c_str(), value, 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

}  // namespace

ChangedEnvironment::~ChangedEnvironment() {
  for (const auto& [name, value] : saved_) setOrUnset(name, value ? value->c_str() : nullptr);
}

void ChangedEnvironment::set(const std::string& name, const char* value) {
  if (!saved_.contains(name)) {
    const char* old = std::getenv(name.c_str());
    // Copied into a string because a later setenv can invalidate the pointer; nullopt records that
    // the variable was not set.
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  setOrUnset(name, value);
}

}  // namespace jk::test
