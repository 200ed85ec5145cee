#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"
#include "platform/screen_image.h"
#include "support/key_storm.h"
#include "support/month_file.h"
#include "support/temp_folder.h"
#include "system/disk_file_store.h"

namespace jk {
namespace {

// Where each storm starts: the keys from the main menu to one screen.
struct StormStart {
  const char* screen;
  const char* keys;
};
constexpr StormStart Starts[] = {
    {"main menu", ""},
    {"year prompt", "{Enter}"},
    {"month picker", "{Enter}1987{Enter}"},
    {"February length", "{Enter}1988{Enter}{Down}{Enter}"},
    {"first weekday", "{Enter}1987{Enter}{Enter}"},
    {"picture list", "{Enter}1987{Enter}{Enter}{Enter}"},
    {"month page", "{Enter}1987{Enter}{Enter}{Enter}{Enter}"},
    {"select graphics", "{Enter}1987{Enter}{Enter}{Enter}{Enter}{Esc}{Right}{Enter}"},
    {"help pages", "{Right}{Right}{Enter}"},
    {"yearly calendar", "{Down}{Enter}1987{Enter}"},
    {"occasion list", "{Right}{Down}{Enter}{Enter}"},
    {"occasion sheet question",
     "{Right}{Down}{Enter}{Down}{Enter}e3{Enter}Ann{Enter}4{Enter}{Esc}"},
};

// Keys as a user mashes them: mostly the ones the screens act on, now and then anything.
Key randomKey(std::mt19937& random) {
  static const std::vector<Key> Common = {
      Key::extended(keys::Up),      Key::extended(keys::Down),
      Key::extended(keys::Left),    Key::extended(keys::Right),
      Key::character(keys::Enter),  Key::character(keys::Enter),
      Key::character(keys::Escape), Key::character(keys::Backspace),
      Key::extended(keys::Home),    Key::extended(keys::End),
      Key::extended(keys::PgUp),    Key::extended(keys::PgDn),
      Key::extended(keys::Ins),     Key::extended(keys::Del),
      Key::extended(keys::F12),     Key::character('y'),
      Key::character('n'),          Key::character('e'),
      Key::character('d'),          Key::character('p'),
      Key::character('m'),          Key::character('q'),
      Key::character(' '),          Key::character('/')};
  const unsigned roll = random() % 100;
  if (roll < 70) return Common[random() % Common.size()];
  if (roll < 88) return Key::character(static_cast<std::uint8_t>('0' + random() % 10));
  if (roll < 95) return Key::character(static_cast<std::uint8_t>(32 + random() % 95));
  if (roll < 98) return Key::character(static_cast<std::uint8_t>(random() % 256));
  return Key::extended(static_cast<std::uint8_t>(random() % 256));
}

void appendKeys(std::vector<Key>& keys, const std::string& script) {
  for (const ScriptStep& step : parseKeyScript(script)) {
    if (const auto* key = std::get_if<ScriptKey>(&step)) keys.push_back(key->key);
  }
}

// Now and then a whole answer, so that the storm gets past the prompts that want one (a year
// in range, an entry's number, name and day) and on to the screens behind them. Each starts
// with Enter, which ends whatever line was being typed.
constexpr const char* Answers[] = {"1987{Enter}",
                                   "2024{Enter}",
                                   "1810{Enter}",
                                   "2380{Enter}",
                                   "1900{Enter}",
                                   "e1{Enter}Ann{Enter}4{Enter}",
                                   "e80{Enter}Zed, Jo{Enter}31{Enter}",
                                   "d7{Enter}",
                                   "{Esc}n",
                                   "{Esc}y",
                                   "{Down}{Enter}",
                                   "{Right}{Down}{Enter}{Enter}",
                                   "{Enter}{Enter}{Enter}"};

void appendStorm(std::vector<Key>& keys, std::mt19937& random, int count) {
  const std::size_t end = keys.size() + static_cast<std::size_t>(count);
  while (keys.size() < end) {
    if (random() % 100 < 8) {
      appendKeys(keys, Answers[random() % std::size(Answers)]);
    } else {
      keys.push_back(randomKey(random));
    }
  }
}

int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Random keys over every screen: the program never fails but on its own error screen, never
// stops answering, and leaves every month file in the exact format with nothing beside it.
// JKCAL_STORM_KEYS (keys per screen) and JKCAL_STORM_SEED make longer or other storms;
// JKCAL_STORM_SHOW=N prints the screen's text every N keys.
TEST(KeyStorm, EveryScreenTakesRandomKeysAndKeepsTheMonthFilesExact) {
  const int perScreen = fromEnvironment("JKCAL_STORM_KEYS", 8000);
  const int seed = fromEnvironment("JKCAL_STORM_SEED", 1987);
  const int show = fromEnvironment("JKCAL_STORM_SHOW", 0);  // the screen every N keys
  const test::TempFolder folder("storm");
  folder.put("JAN", test::monthFileBytes({"Ann/1", "Smith, Jo/4", "x/31"}));
  folder.put("FEB", test::monthFileBytes({std::string(40, 'L')}));
  DiskFileStore files(folder.path());
  std::mt19937 random(static_cast<unsigned>(seed));
  long total = 0;
  int starts = 0;
  const auto began = std::chrono::steady_clock::now();
  for (const StormStart& start : Starts) {
    SCOPED_TRACE(start.screen);
    std::vector<Key> keys;
    appendKeys(keys, start.keys);
    appendStorm(keys, random, perScreen);
    std::size_t shown = 0;
    // Every other storm with a printer that fails partway through a job.
    const int printerFailsAt = (&start - Starts) % 2 == 1 ? 1500 : 0;
    starts += test::runProgramOnKeys(
        keys, files, printerFailsAt, [&](const Screen& screen, std::size_t read) {
          if (show > 0 && read >= shown + static_cast<std::size_t>(show)) {
            shown = read;
            std::cout << "---- " << start.screen << ", key " << read << "\n" << screenText(screen);
          }
        });
    total += static_cast<long>(keys.size());
    EXPECT_EQ(test::monthFolderProblems(folder.string()), "");
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << "storm: " << total << " keys over " << std::size(Starts) << " screens, seed " << seed
            << ", program started " << starts << " times, " << seconds << " s\n";
}

}  // namespace
}  // namespace jk
