#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace jk::test {

// A parameterised case's name, made from its place in the list and its value as printed (each
// case type has a PrintTo): letters and digits only, so that it reads well and stays the same
// from run to run, e.g. "3_keys_Up_Up_row_21".
std::string caseName(std::size_t index, const std::string& printed);

struct CaseName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return caseName(info.index, ::testing::PrintToString(info.param));
  }
};

}  // namespace jk::test
