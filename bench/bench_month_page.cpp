// Drawing a whole month page (grid, headings, year, solid title, day numbers) over HEART.
#include <benchmark/benchmark.h>

#include "designs/draw_design.h"
#include "month/month_page.h"
#include "platform/screen.h"

namespace {

constexpr int HeartSlot = 14;

void BM_MonthPageOverHeart(benchmark::State& run) {
  jk::Screen screen;
  screen.setMode(jk::ScreenMode::Graphics);
  jk::MonthSetUp state;
  state.calendarYear = 1987;
  state.currentMonthNumber = static_cast<std::int16_t>(run.range(0));
  state.daysInMonth = 31;
  state.firstWeekday = 7;
  for (auto _ : run) {
    screen.clear();
    jk::drawDesign(screen, HeartSlot);
    jk::drawMonthPage(screen, state);
    benchmark::DoNotOptimize(screen.graphics().pixels().data());
  }
}
// MARCH, and SEPTEMBER, the longest title.
BENCHMARK(BM_MonthPageOverHeart)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
