#include <gtest/gtest.h>

#include <deque>

#include "platform/failure.h"
#include "platform/line_input.h"
#include "platform/memory_file_store.h"
#include "platform/screen_image.h"

namespace jk {
namespace {

// Hands over a fixed list of keys; running out of keys ends the test's program.
class ScriptedHost : public Host {
 public:
  explicit ScriptedHost(std::deque<Key> keys) : keys_(std::move(keys)) {}
  void present(const Screen&) override {}
  std::optional<Key> pollKey() override {
    ++polls;
    if (keys_.empty()) throw HostClosed{};
    const Key k = keys_.front();
    keys_.pop_front();
    return k;
  }
  std::int64_t ticks() override { return tick; }
  void waitForNextTick() override { ++tick; }
  void beep() override { ++beeps; }
  PrinterDevice& printer() override { throw PlatformFailure("no printer"); }
  int beeps = 0;
  int polls = 0;
  std::int64_t tick = 0;

 private:
  std::deque<Key> keys_;
};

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
  ScriptedHost host(keys);
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_EQ(inputLine(platform, "Name: "), "ab\xE9");
}

TEST(LineInput, EscapeEmptiesTheEntry) {
  auto keys = typed("1987");
  keys.push_back(Key::character(keys::Escape));
  for (auto k : typed("2000\r")) keys.push_back(k);
  ScriptedHost host(keys);
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_FLOAT_EQ(inputNumber(platform, ""), 2000);
}

TEST(LineInput, EchoStaysOnThePromptRowAndLeavesTheCursorBehind) {
  ScriptedHost host(typed(std::string(100, 'x') + "\r"));
  MemoryFileStore files;
  Platform platform(host, files);
  platform.screen().setMode(ScreenMode::Graphics);
  platform.screen().locate(25, 60);
  const std::string entry = inputLine(platform, "Year: ");
  EXPECT_EQ(entry.size(), 100u);
  EXPECT_EQ(platform.screen().cursorRow(), 25);
  EXPECT_EQ(platform.screen().cursorColumn(), 80);
  EXPECT_EQ(cellCharacter(platform.screen(), 25, 66), 'x');
  EXPECT_EQ(cellCharacter(platform.screen(), 25, 60), 'Y');
  EXPECT_EQ(cellCharacter(platform.screen(), 24, 1), ' ');  // nothing scrolled
}

TEST(LineInput, FullEntryBeepsAndKeepsItsFirst255) {
  ScriptedHost host(typed(std::string(260, 'y') + "\r"));
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_EQ(inputLine(platform, "").size(), 255u);
  EXPECT_EQ(host.beeps, 5);
}

TEST(LineInput, FirstFieldStopsAtComma) {
  ScriptedHost host(typed("1,987\r"));
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_FLOAT_EQ(inputNumber(platform, ""), 1);
}

TEST(Pause, CountsWholeTicks) {
  EXPECT_EQ(pauseTicks(0.05), 1);
  EXPECT_EQ(pauseTicks(0.02), 0);
  EXPECT_EQ(pauseTicks(1), 18);
  ScriptedHost host({});
  MemoryFileStore files;
  Platform platform(host, files);
  platform.pause(0.05);
  EXPECT_EQ(host.tick, 1);
  platform.pause(0.02);
  EXPECT_EQ(host.tick, 1);
}

TEST(Keyboard, WaitKeyConsumesAnExtendedKeyWhole) {
  ScriptedHost host({Key::extended(keys::Up), Key::character('a')});
  MemoryFileStore files;
  Platform platform(host, files);
  EXPECT_EQ(platform.waitKey().character(), 0);
  EXPECT_TRUE(platform.readKey().isCharacter('a'));
}

}  // namespace
}  // namespace jk

namespace jk {
namespace {

TEST(LineInput, ShowsTheCursorWhileTypingAndRestoresItAfter) {
  class WatchingHost : public ScriptedHost {
   public:
    using ScriptedHost::ScriptedHost;
    void present(const Screen& screen) override { sawCursor = sawCursor || screen.cursorVisible(); }
    bool sawCursor = false;
  };
  WatchingHost host(typed("ab\r"));
  MemoryFileStore files;
  Platform platform(host, files);
  platform.screen().showCursor(false);
  inputLine(platform, "? ");
  EXPECT_TRUE(host.sawCursor);
  EXPECT_FALSE(platform.screen().cursorVisible());
}

}  // namespace
}  // namespace jk
