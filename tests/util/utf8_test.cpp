#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "util/cp437.h"

namespace jk {
namespace {

// Well-formed characters of every length are read whole; anything else gives nothing and moves
// on by one byte, so that a reader can go on after it.
TEST(ReadUtf8, ReadsWellFormedCharactersAndRefusesTheRest) {
  const struct {
    const char* bytes;
    std::optional<char32_t> read;
    std::size_t next;
  } cases[] = {
      {"A", U'A', 1},
      {"\xC3\xA9", U'\u00E9', 2},              // é
      {"\xE2\x82\xAC", U'\u20AC', 3},          // €
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},  // beyond the Basic Multilingual Plane
      {"\xC0\x80", std::nullopt, 1},           // an overlong NUL
      {"\xE0\x80\xAF", std::nullopt, 1},       // an overlong slash
      {"\xED\xA0\x80", std::nullopt, 1},       // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt, 1},   // beyond U+10FFFF
      {"\xE2\x82", std::nullopt, 1},           // cut short
      {"\x80", std::nullopt, 1},               // a continuation byte alone
      {"\xFF", std::nullopt, 1},
  };
  for (const auto& c : cases) {
    const std::string text = c.bytes;
    std::size_t at = 0;
    EXPECT_EQ(readUtf8(text, at), c.read) << text;
    EXPECT_EQ(at, c.next) << text;
  }
}

}  // namespace
}  // namespace jk
