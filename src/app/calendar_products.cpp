#include "app/calendar_products.h"

#include <string>

#include "designs/design_catalogue.h"
#include "designs/design_names.h"
#include "designs/draw_design.h"
#include "month/day_box_text.h"
#include "month/month_page.h"
#include "occasions/occasion_day.h"
#include "occasions/occasion_file.h"
#include "occasions/occasion_sheet.h"
#include "year/year_months.h"
#include "year/year_page.h"
#include "year/year_printout.h"

namespace jk {

namespace {

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view text) {
  std::string out;
  for (char c : text) out += upper(c);
  return out;
}

std::optional<int> monthNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12) return std::nullopt;
  return n;
}

const MonthRow& monthRow(int month) {
  static const MonthTable months = fillMonthTable();
  return months[static_cast<std::size_t>(month - 1)];
}

ProgramState monthSetUp(int year, int month) {
  ProgramState state;
  const std::string& name = monthRow(month).monthName;
  state.currentMonthName = name;
  state.currentMonthAbbrev = name.substr(0, 3);
  state.currentMonthNumber = static_cast<std::int16_t>(month);
  state.calendarYear = static_cast<std::int16_t>(year);
  state.daysInMonth =
      static_cast<std::int16_t>(month == 2 ? februaryLength(year) : monthRow(month).monthLength);
  state.firstWeekday = static_cast<std::int16_t>(monthStartWeekday(month, year));
  state.separatorLine = std::string(79, '=');
  return state;
}

std::vector<DayBoxText> occasionTexts(FileStore& files, const ProgramState& state) {
  const OccasionTable table = readOccasionFile(files, state.currentMonthAbbrev);
  std::vector<DayBoxText> texts;
  for (const std::string& entry : table.entries) {
    if (auto occasion = occasionDay(entry, state.daysInMonth)) {
      texts.push_back({occasion->day, std::move(occasion->name)});
    }
  }
  return texts;
}

}  // namespace

std::optional<int> monthNamed(std::string_view text) {
  if (auto n = monthNumber(text)) return n;
  const std::string wanted = upperCase(text);
  for (int m = 1; m <= 12; ++m) {
    const std::string& name = monthRow(m).monthName;
    if (wanted == name || wanted == name.substr(0, 3)) return m;
  }
  return std::nullopt;
}

void printYearCalendar(Printer& printer, int year) {
  sendYearPage(printer, composeYearPage(yearCalendarFor(year)));
}

void drawMonthCalendar(Screen& screen, const MonthPageRequest& request) {
  const ProgramState state = monthSetUp(request.year, request.month);
  screen.setMode(ScreenMode::Graphics);
  screen.clear();
  drawDesign(screen, request.designSlot);
  drawMonthPageLayout(screen, state);
  if (request.occasions) writeDayBoxTexts(screen, state, occasionTexts(*request.occasions, state));
}

void printMonthOccasionSheet(Printer& printer, FileStore& files, int month) {
  const ProgramState state = monthSetUp(FirstCalendarYear, month);
  printOccasionSheet(printer, state, readOccasionFile(files, state.currentMonthAbbrev));
}

std::vector<std::string_view> designNames() {
  return pictureNames();
}

std::optional<int> designNamed(std::string_view name) {
  return designSlotNamed(name);
}

int noGraphicsSlot() {
  return NoGraphicsSlot;
}

}  // namespace jk
