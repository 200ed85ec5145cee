/*
 * Feeds each row of one table to the key mappings of the window, the terminal, the web page and
 * the headless script, which must all agree on one KeyPress. Where a row has no input for a front
 * end, that mapping is not called. fromTypedText and fromScript bring the two mappings that return
 * lists down to a single KeyPress, so every column compares alike. The last test covers text of
 * several characters, which does not fit in a row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "frontends/headless/key_script.h"
#include "frontends/sdl/sdl_key_map.h"
#include "frontends/terminal/terminal_key_map.h"
#include "frontends/web/web_key_map.h"

namespace jk {
namespace {

// What each front end is given for a key: the window a key press (SDL) or typed text, the
// terminal what get_wch reads, the page KeyboardEvent.key with its modifiers, the headless run
// a key script's text.
struct SdlPress {
  // A plain letter's press is ignored, because its text arrives as a separate SdlText; with Ctrl
  // held the press itself counts.
  SDL_Keycode sym;
  // Num Lock matters here: the keypad's 8 is Up without it and ignored with it, since the digit
  // then comes as text.
  Uint16 mod = KMOD_NONE;
};
struct SdlText {
  const char* utf8;
};
using SdlInput = std::variant<std::monostate, SdlPress, SdlText>;
struct TerminalInput {
  // What get_wch returned: OK means that key is a character, KEY_CODE_YES that it is a curses key
  // code, ERR that nothing was read. The number alone does not tell which, so the two travel
  // together.
  int status;
  wint_t key;
};
struct WebInput {
  // The browser's name for the key, or the character itself with Shift already worked in, as in
  // "Z".
  const char* key;
  // AltGr may come as Ctrl and Alt together, so a mapping that took either one for a shortcut
  // first would lose the @.
  KeyModifiers modifiers = {};
};

// One key, and how each front end gets it. An empty column is a key that front end lacks (or an
// input only another front end sees); the last rows are inputs a front end leaves alone.
struct KeyRow {
  const char* what;
  // ignored() is a demand too: a front end given an input in that row must leave it alone.
  KeyPress expected;
  // monostate means no input, so neither the press nor the text check runs.
  SdlInput sdl;
  std::optional<TerminalInput> terminal;
  std::optional<WebInput> web;
  const char* headless = nullptr;
};

constexpr KeyModifiers Shift{.shift = true};
constexpr KeyModifiers Ctrl{.ctrl = true};
constexpr KeyModifiers Alt{.alt = true};
constexpr KeyModifiers AltGr{.ctrl = true, .alt = true};  // as a browser may report it
constexpr int Code = KEY_CODE_YES;
constexpr std::nullopt_t None = std::nullopt;
const SdlInput NoSdl{};

// Extended codes are a range of their own beside the characters: ext(72) is Up, while chr(72) is
// the letter H.
KeyPress ext(std::uint8_t code) {
  return KeyPress::of(Key::extended(code));
}
// Characters are bytes of the PC's own character set, so é is 130 here and not its Unicode number
// 233. Ctrl with a letter gives the letter's place in the alphabet: C is 3, W is 23.
KeyPress chr(std::uint8_t code) {
  return KeyPress::of(Key::character(code));
}

const std::vector<KeyRow>& keyTable() {
  using namespace keys;
  // Built once, on the first call. Function keys run in blocks of ten: F1 to F10 from 59, with
  // Shift from 84, with Ctrl from 94 and with Alt from 104, so Ctrl+F10 is 94 + 9 = 103 and Alt+F2
  // is 104 + 1 = 105. F11 has two rows because the window and the page take it for full screen,
  // while the terminal and the scripts pass it on to the program.
  static const std::vector<KeyRow> rows = {
      // The key, what the program gets; the window, the terminal, the web page, headless.
      {"Up", ext(Up), SdlPress{SDLK_UP}, TerminalInput{Code, KEY_UP}, WebInput{"ArrowUp"}, "{Up}"},
      {"Down", ext(Down), SdlPress{SDLK_DOWN}, TerminalInput{Code, KEY_DOWN}, WebInput{"ArrowDown"},
       "{Down}"},
      {"Left", ext(Left), SdlPress{SDLK_LEFT}, TerminalInput{Code, KEY_LEFT}, WebInput{"ArrowLeft"},
       "{Left}"},
      {"Right", ext(Right), SdlPress{SDLK_RIGHT}, TerminalInput{Code, KEY_RIGHT},
       WebInput{"ArrowRight"}, "{Right}"},
      {"Home", ext(Home), SdlPress{SDLK_HOME}, TerminalInput{Code, KEY_HOME}, WebInput{"Home"},
       "{Home}"},
      {"End", ext(End), SdlPress{SDLK_END}, TerminalInput{Code, KEY_END}, WebInput{"End"}, "{End}"},
      {"PgUp", ext(PgUp), SdlPress{SDLK_PAGEUP}, TerminalInput{Code, KEY_PPAGE}, WebInput{"PageUp"},
       "{PgUp}"},
      {"PgDn", ext(PgDn), SdlPress{SDLK_PAGEDOWN}, TerminalInput{Code, KEY_NPAGE},
       WebInput{"PageDown"}, "{PgDn}"},
      {"Ins", ext(Ins), SdlPress{SDLK_INSERT}, TerminalInput{Code, KEY_IC}, WebInput{"Insert"},
       "{Ins}"},
      {"Del", ext(Del), SdlPress{SDLK_DELETE}, TerminalInput{Code, KEY_DC}, WebInput{"Delete"},
       "{Del}"},
      {"keypad 8, Num Lock off", ext(Up), SdlPress{SDLK_KP_8}, None, WebInput{"ArrowUp"}, nullptr},
      {"Enter", chr(Enter), SdlPress{SDLK_RETURN}, TerminalInput{OK, L'\r'}, WebInput{"Enter"},
       "{Enter}"},
      {"Enter on the keypad", chr(Enter), SdlPress{SDLK_KP_ENTER}, TerminalInput{Code, KEY_ENTER},
       WebInput{"Enter"}, nullptr},
      {"Enter as a line feed", chr(Enter), NoSdl, TerminalInput{OK, L'\n'}, None, nullptr},
      {"Backspace", chr(Backspace), SdlPress{SDLK_BACKSPACE}, TerminalInput{Code, KEY_BACKSPACE},
       WebInput{"Backspace"}, "{Bksp}"},
      {"Backspace as DEL", chr(Backspace), NoSdl, TerminalInput{OK, 127}, None, nullptr},
      {"Escape", chr(Escape), SdlPress{SDLK_ESCAPE}, TerminalInput{OK, 27}, WebInput{"Escape"},
       "{Esc}"},
      // The page keeps Tab, to lead out of the screen to its buttons (keys.js).
      {"Tab", chr(Tab), SdlPress{SDLK_TAB}, TerminalInput{OK, L'\t'}, None, "{Tab}"},
      {"Shift+Tab", ext(15), NoSdl, TerminalInput{Code, KEY_BTAB}, None, "{Ext 15}"},
      {"F1", ext(59), SdlPress{SDLK_F1}, TerminalInput{Code, KEY_F(1)}, WebInput{"F1"}, "{F1}"},
      {"F10", ext(68), SdlPress{SDLK_F10}, TerminalInput{Code, KEY_F(10)}, WebInput{"F10"},
       "{F10}"},
      {"Shift+F1", ext(84), SdlPress{SDLK_F1, KMOD_LSHIFT}, TerminalInput{Code, KEY_F(13)},
       WebInput{"F1", Shift}, "{Ext 84}"},
      {"Ctrl+F10", ext(103), SdlPress{SDLK_F10, KMOD_LCTRL}, None, WebInput{"F10", Ctrl},
       "{Ext 103}"},
      {"Alt+F2", ext(105), SdlPress{SDLK_F2, KMOD_LALT}, None, WebInput{"F2", Alt}, "{Ext 105}"},
      {"F11 for the program", ext(F11), NoSdl, TerminalInput{Code, KEY_F(11)}, None, "{F11}"},
      {"F11: full screen", KeyPress::fullScreen(), SdlPress{SDLK_F11}, None, WebInput{"F11"},
       nullptr},
      {"Alt+Enter: full screen", KeyPress::fullScreen(), SdlPress{SDLK_RETURN, KMOD_LALT}, None,
       WebInput{"Enter", Alt}, nullptr},
      {"F12: the screen dump", KeyPress::dump(), SdlPress{SDLK_F12}, TerminalInput{Code, KEY_F(12)},
       WebInput{"F12"}, "{PrtSc}"},
      {"PrintScreen: the screen dump", KeyPress::dump(), SdlPress{SDLK_PRINTSCREEN}, None,
       WebInput{"PrintScreen"}, nullptr},
      {"Shift+PrintScreen", KeyPress::dump(), SdlPress{SDLK_PRINTSCREEN, KMOD_LSHIFT}, None, None,
       nullptr},
      {"Ctrl+C", chr(3), SdlPress{SDLK_c, KMOD_LCTRL}, TerminalInput{OK, 3}, WebInput{"C", Ctrl},
       "{Chr 3}"},
      {"Ctrl+W", chr(23), SdlPress{SDLK_w, KMOD_LCTRL}, TerminalInput{OK, 23}, WebInput{"w", Ctrl},
       "{Chr 23}"},
      {"a", chr('a'), SdlText{"a"}, TerminalInput{OK, L'a'}, WebInput{"a"}, "a"},
      {"Z", chr('Z'), SdlText{"Z"}, TerminalInput{OK, L'Z'}, WebInput{"Z", Shift}, "Z"},
      {"space", chr(' '), SdlText{" "}, TerminalInput{OK, L' '}, WebInput{" "}, " "},
      {"é", chr(130), SdlText{"é"}, TerminalInput{OK, L'\u00e9'}, WebInput{"é"}, "é"},
      {"Ä", chr(142), SdlText{"Ä"}, TerminalInput{OK, L'\u00c4'}, WebInput{"Ä", Shift}, "Ä"},
      {"½", chr(171), SdlText{"½"}, TerminalInput{OK, L'\u00bd'}, WebInput{"½"}, "½"},
      {"@ with AltGr", chr('@'), SdlText{"@"}, TerminalInput{OK, L'@'}, WebInput{"@", AltGr}, "@"},
      // Inputs left alone.
      {"€: no PC character", KeyPress::ignored(), SdlText{"€"}, TerminalInput{OK, L'\u20ac'},
       WebInput{"€"}, nullptr},
      {"the key a (its typed text brings it)", KeyPress::ignored(), SdlPress{SDLK_a}, None, None,
       nullptr},
      {"keypad 8, Num Lock on (likewise)", KeyPress::ignored(), SdlPress{SDLK_KP_8, KMOD_NUM}, None,
       None, nullptr},
      {"Alt+a: the browser's menus", KeyPress::ignored(), NoSdl, None, WebInput{"a", Alt}, nullptr},
      {"Ctrl+1", KeyPress::ignored(), NoSdl, None, WebInput{"1", Ctrl}, nullptr},
      {"Shift alone", KeyPress::ignored(), NoSdl, None, WebInput{"Shift", Shift}, nullptr},
      {"a dead key", KeyPress::ignored(), NoSdl, None, WebInput{"Dead"}, nullptr},
      {"F13", KeyPress::ignored(), NoSdl, None, WebInput{"F13"}, nullptr},
      {"a key the browser cannot name", KeyPress::ignored(), NoSdl, None, WebInput{"Unidentified"},
       nullptr},
      {"the mouse", KeyPress::ignored(), NoSdl, TerminalInput{Code, KEY_MOUSE}, None, nullptr},
      {"no key", KeyPress::ignored(), NoSdl, TerminalInput{ERR, 0}, None, nullptr},
  };
  return rows;
}

// Typed text comes as keys of its own, one per character with a PC equivalent.
KeyPress fromTypedText(const char* utf8) {
  const std::vector<Key> keys = mapTypedText(utf8);
  // No key at all means the character has no PC equivalent, such as €.
  if (keys.empty()) return KeyPress::ignored();
  // Only the first key is compared with the row, so a text that gives more must fail here.
  EXPECT_EQ(keys.size(), 1u) << utf8;
  return KeyPress::of(keys.front());
}

// A headless script of one step: a key, or the screen dump.
KeyPress fromScript(const char* text) {
  const auto steps = parseKeyScript(text);
  EXPECT_EQ(steps.size(), 1u) << text;
  // EXPECT does not end the function, and front() on an empty vector is undefined.
  if (steps.empty()) return KeyPress::ignored();
  if (std::holds_alternative<ScriptDump>(steps.front())) return KeyPress::dump();
  // A wait or a snapshot step would throw here, since it holds no ScriptKey.
  return KeyPress::of(std::get<ScriptKey>(steps.front()).key);
}

TEST(KeyMap, EveryFrontEndGivesTheProgramTheSameKeys) {
  for (const KeyRow& row : keyTable()) {
    // Stays in force to the end of the loop body, so the messages below need to name only the
    // front end.
    SCOPED_TRACE(row.what);
    if (const auto* press = std::get_if<SdlPress>(&row.sdl)) {
      EXPECT_EQ(mapSdlKey(press->sym, press->mod), row.expected) << "window";
    } else if (const auto* text = std::get_if<SdlText>(&row.sdl)) {
      EXPECT_EQ(fromTypedText(text->utf8), row.expected) << "window";
    }
    if (row.terminal) {
      EXPECT_EQ(mapTerminalKey(row.terminal->status, row.terminal->key), row.expected)
          << "terminal";
    }
    if (row.web) {
      EXPECT_EQ(mapBrowserKey(row.web->key, row.web->modifiers), row.expected) << "web";
    }
    if (row.headless) {
      EXPECT_EQ(fromScript(row.headless), row.expected) << "headless";
    }
  }
}

// Several characters typed at once (an input method, a paste) come in order, and one without a
// PC equivalent drops out alone.
TEST(KeyMap, TypedTextInTheWindowKeepsItsOrder) {
  // Five characters give four keys: C3 A9 is é (130), C2 BD is ½ (171), and E2 82 AC is €, which
  // is dropped.
  EXPECT_EQ(mapTypedText("a\xC3\xA9\xC2\xBD\xE2\x82\xAC"
                         "Z"),
            (std::vector<Key>{Key::character('a'), Key::character(130), Key::character(171),
                              Key::character('Z')}));
}

}  // namespace
}  // namespace jk
