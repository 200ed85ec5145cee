// Renders every picture of the catalogue on a cleared screen, with its name, into one PNG:
// design_sheet OUT.png. The design frame is outlined in grey and the corner that must stay clear
// of the month title is shaded, so a stray pixel shows at once.
// design_sheet --pages OUT.png renders instead the month page (MARCH 1987) drawn over each one.
// design_sheet --titles OUT.png [CODE] renders the title of every month in every language (or in
// the one named), and the whole large-letter alphabet, each in its band with the title's room
// outlined.
#include <cstdio>
#include <string>
#include <vector>

#include "designs/design_catalogue.h"
#include "month/month_page.h"
#include "month/month_title.h"
#include "platform/font.h"
#include "platform/pc_text.h"
#include "platform/screen.h"
#include "system/png_writer.h"
#include "util/calendar_language.h"

namespace {

// The slots that hold a picture, in catalogue order.
std::vector<const jk::Design*> pictures() {
  std::vector<const jk::Design*> out;
  for (const jk::Design& design : jk::DesignCatalogue) {
    // Slots without a drawing function are skipped, so a tile's place on the sheet can differ from
    // its slot number; the label gives the real slot. The loop takes references so that the stored
    // pointers lead into the catalogue, not to copies.
    if (design.draw) out.push_back(&design);
  }
  return out;
}

// The crop spans x 32 to 207 and y 0 to 47, which leaves a few dots around the frame at x 40 and
// 200 and y 41.
constexpr int CropX = 32, CropY = 0, CropW = 176, CropH = 48;
constexpr int ScaleX = 2, ScaleY = 5;
constexpr int LabelH = 24;
constexpr int TileW = CropW * ScaleX + 8, TileH = CropH * ScaleY + LabelH + 8;
// The sheet has room for 28 tiles and put drops pixels beyond it, so Down has to grow with the
// catalogue.
constexpr int Across = 4, Down = 7;

void put(jk::GreyImage& image, int x, int y, std::uint8_t v) {
  if (x >= 0 && x < image.width && y >= 0 && y < image.height) {
    image.pixels[static_cast<std::size_t>(y) * image.width + x] = v;
  }
}

void label(jk::GreyImage& image, int x0, int y0, const std::string& text) {
  const auto& font = jk::pcFont();
  for (std::size_t i = 0; i < text.size(); ++i) {
    jk::drawGlyph(font[static_cast<unsigned char>(text[i])], [&](int x, int y, bool lit) {
      if (!lit) return;
      // Each lit dot becomes a 2 by 2 block with s % 2 and s / 2 as its offsets; characters stand
      // 16 pixels apart, eight doubled dots.
      for (int s = 0; s < 4; ++s)
        put(image, x0 + static_cast<int>(i) * 16 + 2 * x + s % 2, y0 + 2 * y + s / 2, 255);
    });
  }
}

// Each page at its full width, rows doubled, four across.
jk::GreyImage pageSheet() {
  constexpr int PageW = 640 + 8, PageH = 400 + LabelH + 8, PagesAcross = 4;
  jk::GreyImage sheet{PagesAcross * PageW, Down * PageH, {}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 40);
  jk::MonthSetUp march;
  march.calendarYear = 1987;
  march.currentMonthNumber = 3;
  march.daysInMonth = 31;
  // 1 is Sunday, the weekday on which March 1987 began.
  march.firstWeekday = 1;
  const auto designs = pictures();
  for (int i = 0; i < static_cast<int>(designs.size()); ++i) {
    const jk::Design& design = *designs[static_cast<std::size_t>(i)];
    jk::Screen screen;
    screen.setMode(jk::ScreenMode::Graphics);
    // The picture goes first and the page over it, on a new screen each time so that nothing of
    // the previous design remains.
    design.draw(screen);
    jk::drawMonthPage(screen, march);
    // Picture 5 lands in column 1 of row 1: ox = 648 + 4 = 652 and oy = 432 + 4 = 436.
    const int ox = (i % PagesAcross) * PageW + 4, oy = (i / PagesAcross) * PageH + 4;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 640; ++x) {
        const std::uint8_t v = screen.graphics().pixel(x, y) ? 255 : 0;
        put(sheet, ox + x, oy + 2 * y, v);
        put(sheet, ox + x, oy + 2 * y + 1, v);
      }
    }
    label(sheet, ox, oy + 404, std::to_string(design.slot) + " " + std::string(design.name));
  }
  return sheet;
}

struct SheetTitle {
  std::string label;
  std::string_view capitals;
};

std::vector<SheetTitle> sheetTitles(std::string_view onlyCode) {
  std::vector<SheetTitle> titles;
  for (const jk::CalendarLanguage& language : jk::calendarLanguages()) {
    if (!onlyCode.empty() && language.code != onlyCode) continue;
    for (int m = 1; m <= 12; ++m) {
      titles.push_back({std::string(language.code) + " " + std::to_string(m) + " " +
                            jk::pcText(language.monthName(m)),
                        language.monthName(m)});
    }
  }
  for (std::string_view letters : {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZÄÅÇÈÉÊÖÛÜ"}) {
    titles.push_back({jk::pcText(letters), letters});
  }
  return titles;
}

// Each title in its band (x 176..465, y 0..23), columns doubled and rows four times; grey
// outside the title's room and under its foot line, so that a letter out of place shows.
jk::GreyImage titleSheet(std::string_view onlyCode) {
  constexpr int BandX = 176, BandW = 290, BandH = 24, SX = 2, SY = 4, TitlesAcross = 2;
  constexpr int TitleW = BandW * SX + 8, TitleH = BandH * SY + LabelH + 8;
  const auto titles = sheetTitles(onlyCode);
  const int down = (static_cast<int>(titles.size()) + TitlesAcross - 1) / TitlesAcross;
  jk::GreyImage sheet{TitlesAcross * TitleW, down * TitleH, {}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 40);
  for (int i = 0; i < static_cast<int>(titles.size()); ++i) {
    jk::GraphicsScreen graphics;
    if (!jk::drawMonthTitle(graphics, titles[static_cast<std::size_t>(i)].capitals)) {
      std::fprintf(stderr, "no title for %s\n", titles[static_cast<std::size_t>(i)].label.c_str());
    }
    const int ox = (i % TitlesAcross) * TitleW + 4, oy = (i / TitlesAcross) * TitleH + 4;
    for (int y = 0; y < BandH; ++y) {
      for (int x = 0; x < BandW; ++x) {
        const int sx = BandX + x;
        const bool outside = sx < jk::TitleRoomLeft || sx > jk::TitleRoomRight;
        const std::uint8_t v = graphics.pixel(sx, y) ? 255 : outside ? 90 : y > 15 ? 60 : 0;
        for (int dy = 0; dy < SY; ++dy) {
          for (int dx = 0; dx < SX; ++dx) put(sheet, ox + x * SX + dx, oy + y * SY + dy, v);
        }
      }
    }
    label(sheet, ox, oy + BandH * SY + 4, titles[static_cast<std::size_t>(i)].label);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--pages") {
    jk::writePng(argv[2], pageSheet());
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--titles") {
    jk::writePng(argv[2], titleSheet(argc == 4 ? argv[3] : ""));
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: design_sheet [--pages | --titles] OUT.png [CODE]\n");
    return 2;
  }
  jk::GreyImage sheet{Across * TileW, Down * TileH, {}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 40);
  const auto designs = pictures();
  for (int i = 0; i < static_cast<int>(designs.size()); ++i) {
    const jk::Design& design = *designs[static_cast<std::size_t>(i)];
    jk::Screen screen;
    screen.setMode(jk::ScreenMode::Graphics);
    design.draw(screen);
    const int ox = (i % Across) * TileW + 4, oy = (i / Across) * TileH + 4;
    for (int y = 0; y < CropH; ++y) {
      for (int x = 0; x < CropW; ++x) {
        const int sx = CropX + x, sy = CropY + y;
        const bool lit = screen.graphics().pixel(sx, sy) != 0;
        const bool frame = (sx == 40 || sx == 200) && sy <= 40;
        const bool frameFoot = sy == 41 && sx >= 40 && sx <= 200;
        const bool corner = sx >= 186 && sy < 16;
        const std::uint8_t v = lit ? 255 : (frame || frameFoot) ? 110 : corner ? 70 : 0;
        for (int dy = 0; dy < ScaleY; ++dy) {
          for (int dx = 0; dx < ScaleX; ++dx)
            put(sheet, ox + x * ScaleX + dx, oy + y * ScaleY + dy, v);
        }
      }
    }
    label(sheet, ox, oy + CropH * ScaleY + 4,
          std::to_string(design.slot) + " " + std::string(design.name));
  }
  jk::writePng(argv[1], sheet);
  return 0;
}
