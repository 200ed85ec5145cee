// What one key on the month page costs a terminal that shows images: the bytes of the image
// update and the time to work them out, for March 1987 over HEART with a character typed into
// the first day box and the page's mark moved on. Sixel and kitty, at the block xterm takes at
// DejaVu Sans Mono 10 in 110 x 45 (1 x 3 of 8 x 17 cells) and at a large one (2 x 5 of 10 x 20).
#include <benchmark/benchmark.h>

#include "designs/draw_design.h"
#include "frontends/terminal/terminal_image.h"
#include "month/month_page.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/screen_image.h"

namespace {

constexpr int HeartSlot = 14;

jk::ScreenPixels marchPage() {
  jk::Screen screen;
  screen.setMode(jk::ScreenMode::Graphics);
  jk::MonthSetUp state;
  state.calendarYear = 1987;
  state.currentMonthNumber = 3;
  state.daysInMonth = 31;
  state.firstWeekday = 1;
  jk::drawDesign(screen, HeartSlot);
  jk::drawMonthPage(screen, state);
  return jk::renderScreen(screen);
}

// The page with `c` typed at text cell (row, column) and the mark under the next cell.
jk::ScreenPixels typed(jk::ScreenPixels pixels, char c, int row, int column) {
  const int left = 8 * (column - 1);
  const int top = 8 * (row - 1);
  jk::drawGlyph(jk::pcFont()[static_cast<unsigned char>(c)], [&](int x, int y, bool lit) {
    pixels[static_cast<std::size_t>((top + y) * 640 + left + x)] = lit ? 1 : 0;
  });
  for (int x = 0; x < 9; ++x) pixels[static_cast<std::size_t>((top + 15) * 640 + left + 8 + x)] = 1;
  return pixels;
}

void BM_KeyOnTheMonthPage(benchmark::State& run) {
  const auto protocol = run.range(0) == 0 ? jk::ImageProtocol::Sixel : jk::ImageProtocol::Kitty;
  const jk::ImageLayout layout =
      run.range(1) == 0 ? jk::ImageLayout{{8, 17}, 1, 3} : jk::ImageLayout{{10, 20}, 2, 5};
  const jk::ScreenPixels page = marchPage();
  const jk::ScreenPixels keyed[2] = {typed(page, 'A', 7, 3), typed(page, 'B', 7, 3)};
  jk::TerminalImage image(protocol, layout);
  const std::size_t whole = image.update(page).size();
  std::size_t bytes = 0;
  std::size_t keys = 0;
  for (auto _ : run) {
    const std::string update = image.update(keyed[keys % 2]);
    bytes += update.size();
    ++keys;
    benchmark::DoNotOptimize(update.data());
  }
  run.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(keys);
  run.counters["whole_image_bytes"] = static_cast<double>(whole);
}
// protocol (0 sixel, 1 kitty) x layout (0 xterm 110 x 45, 1 large)
BENCHMARK(BM_KeyOnTheMonthPage)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"kitty", "large"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
