#include <gtest/gtest.h>

#include "frontends/sdl/sdl_key_map.h"
#include "frontends/terminal/terminal_key_map.h"

namespace jk {
namespace {

struct SdlCase {
  SDL_Keycode sym;
  Uint16 mod;
  KeyPress expected;
};

TEST(SdlKeyMap, GivesTheCodesTheProgramReads) {
  const SdlCase cases[] = {
      {SDLK_UP, KMOD_NONE, KeyPress::of(Key::extended(keys::Up))},
      {SDLK_DOWN, KMOD_NONE, KeyPress::of(Key::extended(keys::Down))},
      {SDLK_LEFT, KMOD_NONE, KeyPress::of(Key::extended(keys::Left))},
      {SDLK_RIGHT, KMOD_NONE, KeyPress::of(Key::extended(keys::Right))},
      {SDLK_HOME, KMOD_NONE, KeyPress::of(Key::extended(keys::Home))},
      {SDLK_END, KMOD_NONE, KeyPress::of(Key::extended(keys::End))},
      {SDLK_PAGEUP, KMOD_NONE, KeyPress::of(Key::extended(keys::PgUp))},
      {SDLK_PAGEDOWN, KMOD_NONE, KeyPress::of(Key::extended(keys::PgDn))},
      {SDLK_INSERT, KMOD_NONE, KeyPress::of(Key::extended(keys::Ins))},
      {SDLK_DELETE, KMOD_NONE, KeyPress::of(Key::extended(keys::Del))},
      {SDLK_RETURN, KMOD_NONE, KeyPress::of(Key::character(keys::Enter))},
      {SDLK_KP_ENTER, KMOD_NONE, KeyPress::of(Key::character(keys::Enter))},
      {SDLK_BACKSPACE, KMOD_NONE, KeyPress::of(Key::character(keys::Backspace))},
      {SDLK_ESCAPE, KMOD_NONE, KeyPress::of(Key::character(keys::Escape))},
      {SDLK_TAB, KMOD_NONE, KeyPress::of(Key::character(keys::Tab))},
      {SDLK_F1, KMOD_NONE, KeyPress::of(Key::extended(59))},
      {SDLK_F10, KMOD_NONE, KeyPress::of(Key::extended(68))},
      {SDLK_F1, KMOD_LSHIFT, KeyPress::of(Key::extended(84))},
      {SDLK_F10, KMOD_LCTRL, KeyPress::of(Key::extended(103))},
      {SDLK_F2, KMOD_LALT, KeyPress::of(Key::extended(105))},
      {SDLK_c, KMOD_LCTRL, KeyPress::of(Key::character(3))},
      {SDLK_KP_8, KMOD_NONE, KeyPress::of(Key::extended(keys::Up))},
      {SDLK_KP_8, KMOD_NUM, KeyPress::ignored()},  // typed text brings the digit
      {SDLK_a, KMOD_NONE, KeyPress::ignored()},    // likewise the letter
      {SDLK_PRINTSCREEN, KMOD_NONE, KeyPress::dump()},
      {SDLK_PRINTSCREEN, KMOD_LSHIFT, KeyPress::dump()},
      {SDLK_F12, KMOD_NONE, KeyPress::dump()},
      {SDLK_F11, KMOD_NONE, KeyPress::fullScreen()},
      {SDLK_RETURN, KMOD_LALT, KeyPress::fullScreen()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mapSdlKey(c.sym, c.mod), c.expected) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
}

TEST(SdlKeyMap, TypedTextBecomesPcCharactersAndUnmappedOnesAreDropped) {
  // "aé½" then a character the PC set lacks (the euro sign), then "Z".
  const auto keys = mapTypedText(
      "a\xC3\xA9\xC2\xBD\xE2\x82\xAC"
      "Z");
  const std::vector<Key> expected = {Key::character('a'), Key::character(130), Key::character(171),
                                     Key::character('Z')};
  EXPECT_EQ(keys, expected);
}

struct TerminalCase {
  int status;
  wint_t key;
  KeyPress expected;
};

TEST(TerminalKeyMap, GivesTheCodesTheProgramReads) {
  const TerminalCase cases[] = {
      {KEY_CODE_YES, KEY_UP, KeyPress::of(Key::extended(keys::Up))},
      {KEY_CODE_YES, KEY_DOWN, KeyPress::of(Key::extended(keys::Down))},
      {KEY_CODE_YES, KEY_LEFT, KeyPress::of(Key::extended(keys::Left))},
      {KEY_CODE_YES, KEY_RIGHT, KeyPress::of(Key::extended(keys::Right))},
      {KEY_CODE_YES, KEY_HOME, KeyPress::of(Key::extended(keys::Home))},
      {KEY_CODE_YES, KEY_END, KeyPress::of(Key::extended(keys::End))},
      {KEY_CODE_YES, KEY_PPAGE, KeyPress::of(Key::extended(keys::PgUp))},
      {KEY_CODE_YES, KEY_NPAGE, KeyPress::of(Key::extended(keys::PgDn))},
      {KEY_CODE_YES, KEY_IC, KeyPress::of(Key::extended(keys::Ins))},
      {KEY_CODE_YES, KEY_DC, KeyPress::of(Key::extended(keys::Del))},
      {KEY_CODE_YES, KEY_F(1), KeyPress::of(Key::extended(59))},
      {KEY_CODE_YES, KEY_F(11), KeyPress::of(Key::extended(keys::F11))},
      {KEY_CODE_YES, KEY_F(13), KeyPress::of(Key::extended(84))},
      {KEY_CODE_YES, KEY_F(12), KeyPress::dump()},
      {KEY_CODE_YES, KEY_BACKSPACE, KeyPress::of(Key::character(keys::Backspace))},
      {KEY_CODE_YES, KEY_ENTER, KeyPress::of(Key::character(keys::Enter))},
      {KEY_CODE_YES, KEY_MOUSE, KeyPress::ignored()},
      {OK, L'\r', KeyPress::of(Key::character(keys::Enter))},
      {OK, L'\n', KeyPress::of(Key::character(keys::Enter))},
      {OK, 127, KeyPress::of(Key::character(keys::Backspace))},
      {OK, 27, KeyPress::of(Key::character(keys::Escape))},
      {OK, L'\t', KeyPress::of(Key::character(keys::Tab))},
      {OK, L'q', KeyPress::of(Key::character('q'))},
      {OK, L'\u00e9', KeyPress::of(Key::character(130))},
      {OK, L'\u20ac', KeyPress::ignored()},
      {ERR, 0, KeyPress::ignored()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mapTerminalKey(c.status, c.key), c.expected) << c.status << " " << c.key;
  }
}

}  // namespace
}  // namespace jk
