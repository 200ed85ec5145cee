// Drawing speed of the primitives the screens are built from.
#include <benchmark/benchmark.h>

#include "app/main_menu.h"
#include "month/letter_glyphs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"
#include "platform/screen.h"

namespace {

// Draws 23 letters in a row, the alphabet without Q, X and Z. The pen starts at x = 10 and moves
// 26 a letter, so the last one starts at 582.
void BM_LetterGlyphs(benchmark::State& state) {
  jk::GraphicsScreen g;
  for (auto _ : state) {
    int x = 10;
    for (char c : std::string_view("ABCDEFGHIJKLMNOPRSTUVWY")) {
      g.setPoint(x, 30, 0);
      jk::drawCommands(g, jk::letterGlyph(c));
      x += 26;
    }
    benchmark::DoNotOptimize(g.pixels().data());
  }
  // Must match the length of the string above, so that the rate comes out per glyph.
  state.SetItemsProcessed(state.iterations() * 23);
}
BENCHMARK(BM_LetterGlyphs);

void BM_FillWholeScreen(benchmark::State& state) {
  jk::GraphicsScreen g;
  for (auto _ : state) {
    // Without this, later rounds would start on a screen the previous fill had already painted.
    // Its cost is part of the time measured.
    g.clear();
    g.fillRegion(320, 100, 1, 1);
    benchmark::DoNotOptimize(g.pixels().data());
  }
}
BENCHMARK(BM_FillWholeScreen);

void BM_TileFillWholeScreen(benchmark::State& state) {
  jk::GraphicsScreen g;
  for (auto _ : state) {
    g.clear();
    g.fillRegionWithTile(320, 100, jk::checkerTile, 1);
    benchmark::DoNotOptimize(g.pixels().data());
  }
}
BENCHMARK(BM_TileFillWholeScreen);

void BM_DrawMainMenu(benchmark::State& state) {
  jk::Screen screen;
  screen.setMode(jk::ScreenMode::Graphics);
  for (auto _ : state) {
    // No clear is needed in the loop, since drawMainMenu clears first.
    jk::drawMainMenu(screen);
    benchmark::DoNotOptimize(screen.version());
  }
}
BENCHMARK(BM_DrawMainMenu);

}  // namespace

BENCHMARK_MAIN();
