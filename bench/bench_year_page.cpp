#include <benchmark/benchmark.h>

#include "app/calendar_products.h"
#include "frontends/common/printed_bytes.h"
#include "year/year_months.h"
#include "year/year_page.h"

namespace {

constexpr int FirstYear = 1810;
constexpr int LastYear = 2380;

// Everything the option computes after the year is accepted: the table, February, the
// weekdays and the 66 lines, for every year of the range. One iteration is all 571 years.
void BM_ComposeAllYearPages(benchmark::State& state) {
  for (auto _ : state) {
    for (int year = FirstYear; year <= LastYear; ++year) {
      const jk::YearPage page = jk::composeYearPage(jk::yearCalendarFor(year));
      benchmark::DoNotOptimize(page.line(jk::YearPage::Lines).data());
    }
  }
  state.SetItemsProcessed(state.iterations() * (LastYear - FirstYear + 1));
  // Seconds per year composed.
  state.counters["per_year"] =
      benchmark::Counter(LastYear - FirstYear + 1, benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComposeAllYearPages)->Unit(benchmark::kMicrosecond);

// What `jkcal year 1987` does before it writes: the page composed and printed into the bytes of
// one printer job.
void BM_PrintYearCalendar(benchmark::State& state) {
  for (auto _ : state) {
    const std::string bytes =
        jk::printedBytes([](jk::Printer& printer) { jk::printYearCalendar(printer, 1987); });
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_PrintYearCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
