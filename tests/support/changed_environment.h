#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace jk::test {

// Environment variables changed for a while: when this goes, each is put back as it was
// before its first change (set again, or unset).
class ChangedEnvironment {
 public:
  ChangedEnvironment() = default;
  ~ChangedEnvironment();
  ChangedEnvironment(const ChangedEnvironment&) = delete;
  ChangedEnvironment& operator=(const ChangedEnvironment&) = delete;

  // Sets `name` to `value`; a null `value` unsets it.
  void set(const std::string& name, const char* value);

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// A test that changes environment variables with set(): they are as before once it ends.
class EnvironmentTest : public ::testing::Test {
 protected:
  void set(const std::string& name, const char* value) { changed_.set(name, value); }

 private:
  ChangedEnvironment changed_;
};

}  // namespace jk::test
