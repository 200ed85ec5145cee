#include "occasions/occasion_editor.h"

#include "occasions/occasion_list.h"
#include "platform/line_input.h"
#include "util/number_text.h"

namespace jk {

namespace {

constexpr std::size_t MaxNameLength = 11;
constexpr float LastDay = 31;

// A double quote cannot be stored in a month file, so it never reaches an entry.
bool holdsQuote(const std::string& text) {
  return text.find('"') != std::string::npos;
}

void startPrompt(Screen& screen) {
  clearPromptRow(screen);
  screen.locate(PromptRow, 1);
}

// Asks until the number typed lies between 1 and 80 as typed; returns it rounded. A number too
// large to hold reads as infinite and is refused like any other.
int askEntryNumber(Platform& platform, std::string_view prompt) {
  for (;;) {
    startPrompt(platform.screen());
    const float number = inputNumber(platform, prompt);
    if (number >= 1 && number <= OccasionTable::Size) {
      return static_cast<int>(wholeNumber(number));
    }
    platform.beep();
  }
}

std::string askName(Platform& platform) {
  for (;;) {
    startPrompt(platform.screen());
    std::string name = inputLine(platform, "Enter new name or occasion (11 char. max): ");
    if (name.size() <= MaxNameLength && !holdsQuote(name)) return name;
    platform.beep();
  }
}

// Any text is a day as long as it is not empty and does not read as a number above 31; the
// whole entry must still fit what a month file gives back.
bool acceptableDay(const std::string& name, const std::string& day) {
  return !day.empty() && !(readNumber(day) > LastDay) && !holdsQuote(day) &&
         name.size() + 1 + day.size() <= OccasionTable::MaxEntryLength;
}

std::string askDay(Platform& platform, const std::string& name) {
  for (;;) {
    Screen& screen = platform.screen();
    startPrompt(screen);
    screen.writeText("Enter day of month for " + name + ": ");
    std::string day = inputLine(platform, "");
    if (acceptableDay(name, day)) return day;
    platform.beep();
  }
}

}  // namespace

void editOccasion(Platform& platform, const OccasionMonth& month, OccasionTable& table,
                  EditingState& editing) {
  const int number = askEntryNumber(platform, "Enter file number to edit (1-8O): ");
  const std::string name = askName(platform);
  if (name.empty()) {
    editing.dayText.clear();
    table.entry(number).clear();
  } else {
    editing.dayText = askDay(platform, name);
    table.entry(number) = name + "/" + editing.dayText;
  }
  showOccasionList(platform.screen(), month, table);
}

void deleteOccasion(Platform& platform, const OccasionMonth& month, OccasionTable& table) {
  const int number = askEntryNumber(platform, "Enter number to delete (1-8O): ");
  table.entry(number).clear();
  showOccasionList(platform.screen(), month, table);
}

void editOccasionList(Platform& platform, const OccasionMonth& month, OccasionTable& table) {
  EditingState editing;
  for (;;) {
    const Key key = platform.waitKey();
    if (key.isLetter('E')) {
      editOccasion(platform, month, table, editing);
    } else if (key.isLetter('D')) {
      deleteOccasion(platform, month, table);
    } else if (key.isCharacter(keys::Escape)) {
      return;
    } else {
      platform.beep();
    }
  }
}

}  // namespace jk
