#include "frontends/terminal/terminal_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jk {
namespace {

constexpr std::uint32_t Up = 0403;  // a key code as the key reader gives it

TerminalInput ch(char c) {
  return {false, static_cast<unsigned char>(c)};
}
TerminalInput code(std::uint32_t value) {
  return {true, value};
}
std::vector<TerminalInput> chars(const std::string& text) {
  std::vector<TerminalInput> out;
  for (char c : text) out.push_back(ch(c));
  return out;
}

// Feeds the batches one after the other, each ended as the key reader ends a read.
std::vector<TerminalInput> keysOf(AnswerFilter& filter,
                                  const std::vector<std::vector<TerminalInput>>& batches) {
  std::vector<TerminalInput> keys;
  for (const auto& batch : batches) {
    for (const TerminalInput& input : batch) filter.take(input, keys);
    filter.endOfInput(keys);
  }
  return keys;
}

TEST(AnswerFilter, TakesXtermsAnswersOutWhole) {
  // What xterm -ti vt340 answers the start's queries, less the kitty one it ignores.
  AnswerFilter filter;
  const auto keys = keysOf(filter, {chars("\033[?2;0;880;765S\033[?2;0;1000;1000S"
                                          "\033[?63;1;2;4;6;9;15;16;22;28c")});
  EXPECT_TRUE(keys.empty());
  const TerminalAnswers& a = filter.answers();
  EXPECT_TRUE(a.deviceAttributes);
  EXPECT_TRUE(a.sixel);
  EXPECT_FALSE(a.kitty);
  ASSERT_EQ(a.sixelGeometry.size(), 2u);
  EXPECT_EQ(a.sixelGeometry[0], (PixelSize{880, 765}));
  EXPECT_EQ(a.sixelGeometry[1], (PixelSize{1000, 1000}));
}

TEST(AnswerFilter, ReadsEachKindOfAnswer) {
  struct Case {
    std::string answer;
    bool sixel;
    bool kitty;
    std::optional<PixelSize> textArea;
    std::optional<PixelSize> cell;
  };
  const Case cases[] = {
      {"\033[?1;2c", false, false, {}, {}},  // tmux, the Linux console: no sixel
      {"\033[?4;6c", false, false, {}, {}},  // a 4 in first place is the terminal's class
      {"\033_Gi=31;OK\033\\\033[?62;c", false, true, {}, {}},
      {"\033_Gi=31;ENOTSUPPORTED:no\033\\\033[?62;4c", true, false, {}, {}},
      {"\033[4;765;880t\033[6;17;8t\033[?62c", false, false, PixelSize{880, 765}, PixelSize{8, 17}},
      {"\033[?2;3S\033[?62c", false, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.substr(1));
    AnswerFilter filter;
    EXPECT_TRUE(keysOf(filter, {chars(c.answer)}).empty());
    EXPECT_TRUE(filter.answers().deviceAttributes);
    EXPECT_EQ(filter.answers().sixel, c.sixel);
    EXPECT_EQ(filter.answers().kitty, c.kitty);
    EXPECT_EQ(filter.answers().textArea, c.textArea);
    EXPECT_EQ(filter.answers().cell, c.cell);
  }
}

TEST(AnswerFilter, KeysAroundAndBetweenAnswersComeOutInOrder) {
  AnswerFilter filter;
  // An answer cut in two reads, a key between two answers.
  const auto keys = keysOf(
      filter,
      {chars("a"), chars("\033[?62;"), chars("4cb"), {code(Up)}, chars("\033_Gi=31;OK\033\\c")});
  const std::vector<TerminalInput> expected = {ch('a'), ch('b'), code(Up), ch('c')};
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(filter.answers().sixel);
  EXPECT_TRUE(filter.answers().kitty);
}

TEST(AnswerFilter, WhatIsNoAnswerComesOutAsItWentIn) {
  const std::vector<std::vector<std::vector<TerminalInput>>> typed = {
      {chars("\033")},               // Escape
      {chars("\033x")},              // Alt+x
      {chars("\033\033")},           // Escape twice
      {chars("\033[2~")},            // a key the reader did not know
      {chars("\033[A")},             // and another
      {chars("\033["), chars("x")},  // Escape, [, then x in a later read
  };
  for (const auto& batches : typed) {
    std::vector<TerminalInput> all;
    for (const auto& batch : batches) all.insert(all.end(), batch.begin(), batch.end());
    AnswerFilter filter;
    const auto keys = keysOf(filter, batches);
    EXPECT_EQ(keys, all);
  }
}

TEST(AnswerFilter, AKeyEndsAnAnswerThatNeverEnds) {
  AnswerFilter filter;
  std::vector<TerminalInput> broken = chars("\033[?62;4");
  broken.push_back(code(Up));
  std::vector<TerminalInput> apc = chars("\033_G" + std::string(300, 'A') + "q");
  const auto keys = keysOf(filter, {broken, apc, chars("z")});
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), code(Up));
  EXPECT_EQ(keys.back(), ch('z'));
  EXPECT_FALSE(filter.answers().sixel);
}

}  // namespace
}  // namespace jk
