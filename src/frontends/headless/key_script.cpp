/*
 * Turns the text of a key script into the list of steps a scripted run plays back. One pass walks
 * the text: a braced word goes to the helpers for names and numbers, and other characters become
 * the PC character keys they stand for. The first thing that cannot be read throws ScriptError, so
 * a caller gets either the whole script or none of it.
 */
#include "frontends/headless/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "system/shown_text.h"
#include "util/cp437.h"

namespace jk {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Names are in lower case because the word is lowered before it is compared. The size must match
// the entries: a spare slot would have an empty name, which {} would match.
constexpr std::array<NamedKey, 26> NamedKeys = {{
    {"enter", Key::character(keys::Enter)},
    {"esc", Key::character(keys::Escape)},
    {"bksp", Key::character(keys::Backspace)},
    {"tab", Key::character(keys::Tab)},
    {"up", Key::extended(keys::Up)},
    {"down", Key::extended(keys::Down)},
    {"left", Key::extended(keys::Left)},
    {"right", Key::extended(keys::Right)},
    {"home", Key::extended(keys::Home)},
    {"end", Key::extended(keys::End)},
    {"pgup", Key::extended(keys::PgUp)},
    {"pgdn", Key::extended(keys::PgDn)},
    {"ins", Key::extended(keys::Ins)},
    {"del", Key::extended(keys::Del)},
    {"f1", Key::extended(keys::function(1))},
    {"f2", Key::extended(keys::function(2))},
    {"f3", Key::extended(keys::function(3))},
    {"f4", Key::extended(keys::function(4))},
    {"f5", Key::extended(keys::function(5))},
    {"f6", Key::extended(keys::function(6))},
    {"f7", Key::extended(keys::function(7))},
    {"f8", Key::extended(keys::function(8))},
    {"f9", Key::extended(keys::function(9))},
    {"f10", Key::extended(keys::function(10))},
    {"f11", Key::extended(keys::function(11))},
    {"f12", Key::extended(keys::function(12))},
}};

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The whole text must be a decimal number from 0 to max: from_chars skips no blanks and takes no
// plus sign, so "", " 5", "+5" and "12x" are all refused, as is a number too large for int.
int parseCount(std::string_view text, int max, std::string_view what) {
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max) {
    throw ScriptError("bad number in {" + cutValue(what) + "}: '" + cutValue(text) + "'");
  }
  return value;
}

// "final" in any case is kept for the snapshot the host takes at the end. The characters allowed
// leave no dot or slash, as the name becomes a file name in the out folder.
bool validSnapName(std::string_view name) {
  if (name.empty() || lower(name) == "final") return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// Splits at the first space: "wait 18" gives the word "wait" and the argument "18".
ScriptStep parseBraced(std::string_view inside) {
  const auto space = inside.find(' ');
  const std::string word = lower(inside.substr(0, space));
  const std::string_view argument =
      space == std::string_view::npos ? std::string_view() : inside.substr(space + 1);
  if (word == "chr")
    return ScriptKey{Key::character(static_cast<std::uint8_t>(parseCount(argument, 255, inside)))};
  if (word == "ext")
    return ScriptKey{Key::extended(static_cast<std::uint8_t>(parseCount(argument, 255, inside)))};
  if (word == "wait") return ScriptWait{parseCount(argument, 1'000'000, inside)};
  if (word == "snap") {
    if (!validSnapName(argument))
      throw ScriptError("bad snapshot name in {" + cutValue(inside) + "}");
    return ScriptSnap{std::string(argument)};
  }
  // These words take no argument, so even "{up }" falls through to the error.
  if (space == std::string_view::npos) {
    if (word == "prtsc") return ScriptDump{};
    for (const auto& named : NamedKeys) {
      if (named.name == word) return ScriptKey{named.key};
    }
  }
  throw ScriptError("unknown key name {" + cutValue(inside) + "}");
}

// A code point as it is usually written: U+ and at least four hexadecimal digits.
std::string codePoint(char32_t u) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04lX", static_cast<unsigned long>(u));
  return buffer;
}

}  // namespace

std::vector<ScriptStep> parseKeyScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Line breaks only lay out the script; the Enter key is written {enter}.
    if (c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '{') {
      // Only the opening brace is doubled: "{{up}" types the four characters {up}.
      if (i + 1 < text.size() && text[i + 1] == '{') {
        steps.push_back(ScriptKey{Key::character('{')});
        i += 2;
        continue;
      }
      const auto close = text.find('}', i);
      if (close == std::string_view::npos) throw ScriptError("'{' without '}' in the script");
      steps.push_back(parseBraced(text.substr(i + 1, close - i - 1)));
      i = close + 1;
      continue;
    }
    // Moves i past the character read; nothing else on this path does.
    const auto read = readUtf8(text, i);
    if (!read) throw ScriptError("the script is not valid UTF-8");
    const char32_t u = *read;
    const auto pc = unicodeToCp437(u);
    // Code 0 is refused as plain text, but {chr 0} can still give it.
    if (!pc || *pc == 0) {
      throw ScriptError("the script holds a character with no PC equivalent (" + codePoint(u) +
                        ")");
    }
    steps.push_back(ScriptKey{Key::character(*pc)});
  }
  return steps;
}

}  // namespace jk
