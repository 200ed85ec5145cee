#include "frontends/terminal/terminal_title.h"

#include <gtest/gtest.h>

namespace jk {
namespace {

TEST(TerminalTitle, SetsTheProgramsNameAndTheMessage) {
  EXPECT_EQ(titleSequence("screen saved as /tmp/jkcal-screen-001.png"),
            "\033]2;J&K Calendar - screen saved as /tmp/jkcal-screen-001.png\a");
  EXPECT_EQ(titleSequence(""), "\033]2;J&K Calendar\a");
  // UTF-8 text passes as it is.
  EXPECT_EQ(titleSequence("D\xC3\xAD"
                          "a"),
            "\033]2;J&K Calendar - D\xC3\xAD"
            "a\a");
}

// A file name with control characters in a message cannot end the title and write another
// sequence to the terminal.
TEST(TerminalTitle, ControlCharactersCannotEndTheSequence) {
  EXPECT_EQ(titleSequence("a\a\033]2;x\x7F\n"), "\033]2;J&K Calendar - a??]2;x??\a");
}

}  // namespace
}  // namespace jk
