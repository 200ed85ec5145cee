/*
 * Checks line entry, pauses and key reading through a Platform on a ScriptedHost, which supplies
 * the keys and records beeps, ticks and named snapshots. inputLine collects characters until Enter
 * and returns them, and inputNumber reads a number from such an entry. Each test builds its own
 * host and file store first, because Platform is constructed from both.
 */
#include <gtest/gtest.h>

#include <deque>

#include "frontends/headless/scripted_host.h"
#include "platform/failure.h"
#include "platform/line_input.h"
#include "platform/memory_file_store.h"
#include "platform/screen_image.h"
#include "support/typed_keys.h"

namespace jk {
namespace {

// A `\r` in the text stands for the Enter key. The cast keeps bytes above 127 from turning
// negative where char is signed.
std::deque<Key> typed(const std::string& text) {
  std::deque<Key> keys;
  for (char c : text) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
  return keys;
}

TEST(LineInput, EditingKeys) {
  auto keys = typed("abc");
  keys.push_back(Key::character(keys::Backspace));
  keys.push_back(Key::extended(keys::Left));  // ignored
  keys.push_back(Key::character(1));          // control: ignored
  keys.push_back(Key::character(127));        // ignored
  keys.push_back(Key::character(0xE9));       // an accented letter is taken
  keys.push_back(Key::character(keys::Enter));
  ScriptedHost host(test::keySteps(keys));
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_EQ(inputLine(platform, "Name: "), "ab\xE9");
}

TEST(LineInput, EscapeEmptiesTheEntry) {
  auto keys = typed("1987");
  keys.push_back(Key::character(keys::Escape));
  // Had Escape left the entry alone, the number read would be 19872000.
  for (auto k : typed("2000\r")) keys.push_back(k);
  ScriptedHost host(test::keySteps(keys));
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_FLOAT_EQ(inputNumber(platform, ""), 2000);
}

TEST(LineInput, EchoStaysOnThePromptRowAndLeavesTheCursorBehind) {
  ScriptedHost host(test::keySteps(typed(std::string(100, 'x') + "\r")));
  MemoryFileStore files;
  Platform platform(host, files);
  platform.screen().setMode(ScreenMode::Graphics);
  platform.screen().locate(25, 60);
  const std::string entry = inputLine(platform, "Year: ");
  EXPECT_EQ(entry.size(), 100u);
  EXPECT_EQ(platform.screen().cursorRow(), 25);
  // The prompt fills columns 60 to 65, so the entry begins at 66 and has 15 cells up to column 80.
  // The cursor stops there while the remaining characters are still taken into the entry.
  EXPECT_EQ(platform.screen().cursorColumn(), 80);
  EXPECT_EQ(cellCharacter(platform.screen(), 25, 66), 'x');
  EXPECT_EQ(cellCharacter(platform.screen(), 25, 60), 'Y');
  EXPECT_EQ(cellCharacter(platform.screen(), 24, 1), ' ');  // nothing scrolled
}

TEST(LineInput, FullEntryBeepsAndKeepsItsFirst255) {
  ScriptedHost host(test::keySteps(typed(std::string(260, 'y') + "\r")));
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_EQ(inputLine(platform, "").size(), 255u);
  // One beep for each of the five characters beyond 255; Enter still ends the full entry.
  EXPECT_EQ(host.count("beep"), 5);
}

TEST(LineInput, FirstFieldStopsAtComma) {
  ScriptedHost host(test::keySteps(typed("1,987\r")));
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_FLOAT_EQ(inputNumber(platform, ""), 1);
}

TEST(Pause, CountsWholeTicks) {
  // At about 18 ticks a second, 0.05 seconds is 0.9 of a tick and rounds to 1, while 0.02 is under
  // 0.4 and rounds to 0, so such a pause does not wait at all.
  EXPECT_EQ(pauseTicks(0.05), 1);
  EXPECT_EQ(pauseTicks(0.02), 0);
  EXPECT_EQ(pauseTicks(1), 18);
  ScriptedHost host({});
  MemoryFileStore files;
  Platform platform(host, files);
  platform.pause(0.05);
  EXPECT_EQ(host.ticks(), 1);
  platform.pause(0.02);
  EXPECT_EQ(host.ticks(), 1);
}

TEST(Keyboard, WaitKeyConsumesAnExtendedKeyWhole) {
  ScriptedHost host(test::keySteps(std::vector<Key>{Key::extended(keys::Up), Key::character('a')}));
  MemoryFileStore files;
  Platform platform(host, files);
  // An extended key gives character 0. If part of it stayed in the queue, the next read would
  // return that part instead of `a`.
  EXPECT_EQ(platform.waitKey().character(), 0);
  EXPECT_TRUE(platform.readKey().isCharacter('a'));
}

}  // namespace
}  // namespace jk

namespace jk {
namespace {

TEST(LineInput, ShowsTheCursorWhileTypingAndRestoresItAfter) {
  // The snapshot step sits between the typed letters and Enter, so it catches the screen while the
  // entry is still open.
  ScriptedHost host(parseKeyScript("ab{Snap typing}{Enter}"));
  MemoryFileStore files;
  Platform platform(host, files);
  // Hidden beforehand, so the last check can tell restoring the cursor from just leaving it on.
  platform.screen().showCursor(false);
  inputLine(platform, "? ");
  EXPECT_TRUE(host.snapshots().at("typing").cursorVisible());
  EXPECT_FALSE(platform.screen().cursorVisible());
}

}  // namespace
}  // namespace jk
