#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar_products.h"
#include "frontends/common/printed_bytes.h"
#include "frontends/web/browser/page_bridge.h"
#include "frontends/web/print_page.h"
#include "platform/failure.h"
#include "platform/memory_file_store.h"
#include "platform/pc_text.h"
#include "platform/screen_image.h"
#include "printing/layout/locale_paper.h"
#include "util/calendar_language.h"

namespace {

constexpr std::size_t ScreenBytes = jk::GraphicsScreen::Width * jk::GraphicsScreen::Height;

// The JSON text and the screens in one malloc'd block: the text's length in 4 bytes (least
// significant first), the text, then each screen's 640 x 200 pixels, 1 for lit.
unsigned char* block(const std::string& json, const std::vector<jk::ScreenPixels>& screens) {
  const std::size_t size = 4 + json.size() + screens.size() * ScreenBytes;
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(json.size() >> (8 * i));
  std::memcpy(out + 4, json.data(), json.size());
  unsigned char* at = out + 4 + json.size();
  for (const jk::ScreenPixels& pixels : screens) {
    std::memcpy(at, pixels.data(), ScreenBytes);
    at += ScreenBytes;
  }
  return out;
}

// The month files the page read from the browser's storage, in one buffer: for each month from
// January, its length in 4 bytes (least significant first; all ones for none), then its bytes.
bool readMonthFiles(const unsigned char* files, std::size_t length, jk::MemoryFileStore& store) {
  static constexpr const char* Names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  std::size_t at = 0;
  for (const char* name : Names) {
    if (length - at < 4) return false;
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(files[at + i]) << (8 * i);
    at += 4;
    if (size == 0xffffffff) continue;
    if (length - at < size) return false;
    store.files()[name] = std::string(reinterpret_cast<const char*>(files + at), size);
    at += size;
  }
  return at == length;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c < 0x20 && c >= 0 ? ' ' : c;
  }
  return out + "\"";
}

// The page's events (calendarEventLines in ics.js): lines "YEAR\tMONTH\tDAY\tNAME", names in
// UTF-8, in the order they go into the boxes.
struct PageEvent {
  int year = 0;
  int month = 0;
  jk::DayEntry entry;
};

std::vector<PageEvent> pageEvents(std::string_view lines) {
  std::vector<PageEvent> events;
  while (!lines.empty()) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    std::string_view line = lines.substr(0, end);
    lines.remove_prefix(std::min(end + 1, lines.size()));
    int numbers[3] = {};
    bool whole = true;
    for (int& n : numbers) {
      const std::size_t tab = line.find('\t');
      whole = whole && tab != std::string_view::npos;
      if (!whole) break;
      n = std::atoi(std::string(line.substr(0, tab)).c_str());
      line.remove_prefix(tab + 1);
    }
    if (whole) events.push_back({numbers[0], numbers[1], {numbers[2], jk::pcText(line)}});
  }
  return events;
}

}  // namespace

// For the page's year calendar, as `jkcal calendar` makes it: the yearly page (from January
// only) and twelve month pages from `firstMonth` of `year`, each with its seasonal picture,
// weeks from Monday when `monday`, the names in the language of the code `language` (English
// for an unknown one or null), the month files' entries in the boxes when `files` holds them
// (as readMonthFiles reads them; null for none), then the page's `events` (lines as pageEvents
// reads them). One block as above, for the page to free, whose JSON is
//   {"yearPage": printPageJson or null, "picture": picturePageJson, "months": [[y, m], ...]}
// or {"error": "why"} with no screens.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned char* jkcalYearCalendar(
    int year, int firstMonth, int monday, const unsigned char* files, int filesLength,
    const char* events, const char* language) {
  using namespace jk;
  const PaperSize paper = paperOfLocaleName(page::language()).value_or(PaperSize::Letter);
  const bool intoNextYear = firstMonth > 1;
  if (year < FirstCalendarYear || year > LastCalendarYear - (intoNextYear ? 1 : 0) ||
      firstMonth < 1 || firstMonth > 12) {
    return block("{\"error\":" +
                     quoted("the year calendar runs from " + std::to_string(FirstCalendarYear) +
                            " to " + std::to_string(LastCalendarYear)) +
                     "}",
                 {});
  }
  try {
    MemoryFileStore store;
    if (files && !readMonthFiles(files, static_cast<std::size_t>(filesLength), store)) {
      return block("{\"error\":\"the month files came in damaged\"}", {});
    }
    CalendarRequest calendar;
    calendar.year = year;
    calendar.firstMonth = firstMonth;
    calendar.designSlots = seasonalDesigns();
    calendar.style.weekStart = monday ? WeekStart::Monday : WeekStart::Sunday;
    if (const CalendarLanguage* named = findCalendarLanguage(language ? language : "")) {
      calendar.style.language = named;
    }
    if (files) calendar.occasions = &store;
    const std::vector<PageEvent> given = pageEvents(events ? events : "");
    if (!given.empty()) {
      calendar.moreEntries = [&given](int y, int m) {
        std::vector<DayEntry> entries;
        for (const PageEvent& event : given) {
          if (event.year == y && event.month == m) entries.push_back(event.entry);
        }
        return entries;
      };
    }
    std::string json = "{\"yearPage\":";
    if (intoNextYear) {
      json += "null";
    } else {
      json += printPageJson(printedBytes([&calendar](Printer& printer) {
                              printYearCalendar(printer, calendar.year, calendar.style);
                            }),
                            paper);
    }
    json += ",\"picture\":" + picturePageJson(paper, ScreenMode::Graphics) + ",\"months\":[";
    std::vector<ScreenPixels> screens;
    for (const MonthPageRequest& month : calendarMonthPages(calendar)) {
      Screen screen;
      drawMonthCalendar(screen, month);
      screens.push_back(renderScreen(screen));
      if (screens.size() > 1) json += ',';
      json += "[" + std::to_string(month.year) + "," + std::to_string(month.month) + "]";
    }
    return block(json + "]}", screens);
  } catch (const PlatformFailure& failure) {
    return block("{\"error\":" + quoted(failure.what()) + "}", {});
  }
}

// The languages the year calendar's names come in, English first, for the page's form: one
// block as above, with no screens, whose JSON is {"languages": [[code, own name], ...]}.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned char* jkcalCalendarLanguages() {
  std::string json;
  for (const jk::CalendarLanguage& language : jk::calendarLanguages()) {
    json += json.empty() ? "{\"languages\":[" : ",";
    json += "[" + quoted(std::string(language.code)) + "," + quoted(std::string(language.ownName)) +
            "]";
  }
  return block(json + "]}", {});
}
