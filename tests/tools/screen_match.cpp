// screen_match SHOT.pgm PAGE.pgm: finds the 640 x 200 page in the screenshot, each page pixel a
// whole block of screenshot pixels, and says how much of it is there. Exit status 0 when at
// least 99.5% of the page's pixels are there as whole blocks, 1 when not, 2 for unreadable files.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Grey {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  bool lit(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)] > 127; }
};

// A binary PGM as ImageMagick writes it.
bool readPgm(const char* path, Grey& image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> image.width >> image.height >> maxValue;
  in.get();
  if (magic != "P5" || maxValue != 255 || image.width <= 0 || image.height <= 0) return false;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  in.read(reinterpret_cast<char*>(image.pixels.data()),
          static_cast<std::streamsize>(image.pixels.size()));
  return static_cast<bool>(in);
}

// The page pixel (x, y) stands in the shot as a whole block of its value.
bool blockEqual(const Grey& shot, const Grey& page, int x, int y, int left, int top, int bw,
                int bh) {
  const bool lit = page.lit(x, y);
  for (int dy = 0; dy < bh; ++dy) {
    for (int dx = 0; dx < bw; ++dx) {
      if (shot.lit(left + x * bw + dx, top + y * bh + dy) != lit) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Grey shot;
  Grey page;
  if (argc != 3 || !readPgm(argv[1], shot) || !readPgm(argv[2], page)) {
    std::cerr << "usage: screen_match SHOT.pgm PAGE.pgm (binary PGM files)\n";
    return 2;
  }
  std::vector<std::pair<int, int>> lit;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (page.lit(x, y)) lit.emplace_back(x, y);
    }
  }
  if (lit.empty()) lit.emplace_back(0, 0);
  constexpr int LargestOffset = 64;
  long best = -1;
  int bestBw = 0, bestBh = 0, bestLeft = 0, bestTop = 0;
  for (int bw = 1; bw <= 4; ++bw) {
    for (int bh = 1; bh <= 12; ++bh) {
      for (int top = 0; top <= LargestOffset && top + page.height * bh <= shot.height; ++top) {
        for (int left = 0; left <= LargestOffset && left + page.width * bw <= shot.width; ++left) {
          // A quick look at a spread of pixels first, half of them lit ones: a blank screen
          // matches a mostly dark page nearly everywhere.
          int sampled = 0;
          for (int i = 0; i < 600; ++i) {
            const auto [x, y] = i % 2 ? lit[static_cast<std::size_t>(i) * 7919 % lit.size()]
                                      : std::pair{(i * 151) % page.width, (i * 37) % page.height};
            sampled += blockEqual(shot, page, x, y, left, top, bw, bh);
          }
          if (sampled < 540) continue;
          long equal = 0;
          for (int y = 0; y < page.height; ++y) {
            for (int x = 0; x < page.width; ++x) {
              equal += blockEqual(shot, page, x, y, left, top, bw, bh);
            }
          }
          if (equal > best) {
            best = equal;
            bestBw = bw, bestBh = bh, bestLeft = left, bestTop = top;
          }
        }
      }
    }
  }
  const long all = static_cast<long>(page.width) * page.height;
  if (best < 0) {
    std::cout << "the page is not in the screenshot\n";
    return 1;
  }
  std::printf("block %d x %d at (%d, %d): %ld of %ld page pixels (%.3f%%)\n", bestBw, bestBh,
              bestLeft, bestTop, best, all, 100.0 * static_cast<double>(best) / all);
  // Where it differs, for a look.
  int shown = 0;
  for (int y = 0; y < page.height && shown < 10; ++y) {
    for (int x = 0; x < page.width && shown < 10; ++x) {
      if (!blockEqual(shot, page, x, y, bestLeft, bestTop, bestBw, bestBh)) {
        std::printf("  differs at page pixel (%d, %d)\n", x, y);
        ++shown;
      }
    }
  }
  return best * 1000 >= all * 995 ? 0 : 1;
}
