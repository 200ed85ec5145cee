#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "month/month_title.h"
#include "support/case_name.h"
#include "util/calendar_language.h"
#include "util/cp437.h"

namespace jk {
namespace {

constexpr int BandTop = 0;
constexpr int BandBottom = 23;  // the title's rows and the free row under them

// The unlit areas of the title band that a 4-connected path cannot leave: whatever of a letter
// is still hollow, and its holes.
int enclosedAreas(const GraphicsScreen& g) {
  constexpr int W = GraphicsScreen::Width;
  // A pixel's index is y * W + x, which fits this size only because the band starts at row 0.
  std::vector<int> seen(static_cast<std::size_t>(W * (BandBottom + 1)), 0);
  int enclosed = 0;
  for (int y0 = BandTop; y0 <= BandBottom; ++y0) {
    for (int x0 = 0; x0 < W; ++x0) {
      if (g.pixel(x0, y0) || seen[static_cast<std::size_t>(y0 * W + x0)]) continue;
      bool open = false;
      std::vector<std::pair<int, int>> todo = {{x0, y0}};
      seen[static_cast<std::size_t>(y0 * W + x0)] = 1;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // One pixel on the band's border is enough to make its whole area count as open.
        if (x == 0 || x == W - 1 || y == BandTop || y == BandBottom) open = true;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || nx >= W || ny < BandTop || ny > BandBottom) continue;
          auto& mark = seen[static_cast<std::size_t>(ny * W + nx)];
          if (mark || g.pixel(nx, ny)) continue;
          // Marking on push, not on pop, queues each pixel at most once.
          mark = 1;
          todo.push_back({nx, ny});
        }
      }
      enclosed += !open;
    }
  }
  return enclosed;
}

std::vector<char32_t> codePoints(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t at = 0; at < utf8.size();) out.push_back(readUtf8(utf8, at).value_or(U'?'));
  return out;
}

// The letters' holes, and the ring of the Å.
int holes(std::string_view letters) {
  int n = 0;
  for (char32_t c : codePoints(letters))
    n += c == U'B' || c == U'Å'
             ? 2
             : std::u32string_view(U"ADOPQRÄÖ").find(c) != std::u32string_view::npos;
  return n;
}

class MonthTitleTest : public ::testing::TestWithParam<int> {};

TEST_P(MonthTitleTest, IsCentredSolidAndStaysInItsBand) {
  const int month = GetParam();
  const MonthTitle& title = MonthTitleLayout[static_cast<std::size_t>(month - 1)];
  GraphicsScreen g;
  drawMonthTitle(g, month);

  const int n = static_cast<int>(title.letters.size());
  // These start values lie outside the screen, so a blank drawing fails both edge checks.
  int left = 640, right = -1, lit = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (!g.pixel(x, y)) continue;
      ++lit;
      left = std::min(left, x);
      right = std::max(right, x);
      EXPECT_TRUE(y >= 1 && y <= 15) << title.letters << " lights y " << y;
    }
  }
  // Five letters run from 325 - 75 = 250 to 315 + 75 = 390. July's last pen stands 5 further left,
  // 350 + 20 = 370, and August's 3, 382 + 20 = 402.
  const int expectedRight = month == 7 ? 370 : month == 8 ? 402 : 315 + 15 * n;
  EXPECT_EQ(left, 325 - 15 * n) << title.letters;
  EXPECT_EQ(right, expectedRight) << title.letters;
  // Only the letters' holes are left unlit inside the outlines: every stroke is solid.
  EXPECT_EQ(enclosedAreas(g), holes(title.letters)) << title.letters;
  // A leaking fill would light the band far beyond the letters.
  EXPECT_LT(lit, 21 * 15 * n) << title.letters;
}

INSTANTIATE_TEST_SUITE_P(TwelveMonths, MonthTitleTest, ::testing::Range(1, 13), test::CaseName());

TEST(MonthTitleLayoutTable, FollowsTheCentringRuleButForJulyAndAugust) {
  for (int m = 0; m < 12; ++m) {
    const MonthTitle& title = MonthTitleLayout[static_cast<std::size_t>(m)];
    const int n = static_cast<int>(title.letters.size());
    for (int k = 0; k < n; ++k) {
      // Here m counts from 0, so 6 is July and k == 3 its last letter.
      const bool closer = (m == 6 && k == 3) || (m == 7 && k == 5);
      const int rule = 325 - 15 * n + 30 * k - (closer ? (m == 6 ? 5 : 3) : 0);
      EXPECT_EQ(title.penX[static_cast<std::size_t>(k)], rule) << title.letters << " " << k;
    }
  }
}

}  // namespace
}  // namespace jk

namespace jk {
namespace {

// A 4-connected piece of lit pixels and its bounds.
struct Piece {
  int left = GraphicsScreen::Width, right = -1, top = GraphicsScreen::Height, bottom = -1;
};

std::vector<Piece> pieces(const GraphicsScreen& g) {
  constexpr int W = GraphicsScreen::Width, H = GraphicsScreen::Height;
  std::vector<int> seen(static_cast<std::size_t>(W * H), 0);
  std::vector<Piece> out;
  for (int y0 = 0; y0 < H; ++y0) {
    for (int x0 = 0; x0 < W; ++x0) {
      if (!g.pixel(x0, y0) || seen[static_cast<std::size_t>(y0 * W + x0)]) continue;
      Piece piece;
      std::vector<std::pair<int, int>> todo = {{x0, y0}};
      seen[static_cast<std::size_t>(y0 * W + x0)] = 1;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        piece = {std::min(piece.left, x), std::max(piece.right, x), std::min(piece.top, y),
                 std::max(piece.bottom, y)};
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || nx >= W || ny < 0 || ny >= H || !g.pixel(nx, ny)) continue;
          auto& mark = seen[static_cast<std::size_t>(ny * W + nx)];
          if (!mark) todo.push_back({nx, ny});
          mark = 1;
        }
      }
      out.push_back(piece);
    }
  }
  return out;
}

// What a drawn title shows, letter by letter: the body's top row and how many marks stand above
// it ("2" for the dots of Ä) or under its foot ("c" for the cedilla), from the pieces of lit
// pixels that lie within each letter's 21 columns. A piece that spans two letters' columns, or
// none, is reported as "?".
struct SeenTitle {
  std::string marks;
  std::vector<int> bodyTops;
  int bodies = 0;
};

SeenTitle seeTitle(const GraphicsScreen& g, const std::vector<PlacedLetter>& placed) {
  SeenTitle seen;
  seen.marks.assign(placed.size(), '0');
  seen.bodyTops.assign(placed.size(), -1);
  auto ownerOf = [&](const Piece& piece) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (piece.left >= placed[i].penX && piece.right <= placed[i].penX + 20) return i;
    }
    return placed.size();
  };
  const std::vector<Piece> all = pieces(g);
  for (const Piece& piece : all) {
    const std::size_t owner = ownerOf(piece);
    if (owner == placed.size() || piece.bottom != TitlePenY) continue;
    ++seen.bodies;
    seen.bodyTops[owner] = piece.top;
  }
  for (const Piece& piece : all) {
    const std::size_t owner = ownerOf(piece);
    if (owner == placed.size()) {
      seen.marks += '?';
    } else if (piece.bottom == TitlePenY) {
      continue;
    } else if (piece.top > TitlePenY + 1) {
      seen.marks[owner] = 'c';
    } else if (piece.bottom < seen.bodyTops[owner] - 1) {
      ++seen.marks[owner];
    } else {
      seen.marks[owner] = '?';
    }
  }
  return seen;
}

struct LanguageTitle {
  std::string_view code;
  int month = 0;
  std::string_view name;
};

void PrintTo(const LanguageTitle& title, std::ostream* os) {
  *os << title.code << " " << title.month;
}

std::vector<LanguageTitle> everyLanguageTitle() {
  std::vector<LanguageTitle> titles;
  for (const CalendarLanguage& language : calendarLanguages()) {
    for (int m = 1; m <= 12; ++m) titles.push_back({language.code, m, language.monthName(m)});
  }
  return titles;
}

class LanguageTitleTest : public ::testing::TestWithParam<LanguageTitle> {};

// Every month name of every language: one solid body a letter, each within its own columns, all
// within the title's room and its rows (the cedilla's hook in the free row under them), every
// mark a piece of its own with a clear row between it and its letter.
TEST_P(LanguageTitleTest, FitsTheTitlesRoomWithItsMarksClearOfTheLetters) {
  const std::string_view name = GetParam().name;
  const auto placed = layOutTitle(name);
  ASSERT_TRUE(placed) << name;
  const std::vector<char32_t> letters = codePoints(name);
  ASSERT_EQ(placed->size(), letters.size()) << name;
  GraphicsScreen g;
  ASSERT_TRUE(drawMonthTitle(g, name));

  const bool cedilla = std::find(letters.begin(), letters.end(), U'Ç') != letters.end();
  for (int y = 0; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      if (!g.pixel(x, y)) continue;
      EXPECT_TRUE(x >= TitleRoomLeft && x <= TitleRoomRight) << name << " lights x " << x;
      EXPECT_TRUE(y <= TitlePenY || (cedilla && y >= 17 && y <= 19)) << name << " lights y " << y;
    }
  }
  const SeenTitle seen = seeTitle(g, *placed);
  EXPECT_EQ(seen.bodies, static_cast<int>(letters.size())) << name;
  std::string marks;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t c = letters[i];
    const bool above = std::u32string_view(U"ÄÅÈÉÊÖÛÜ").find(c) != std::u32string_view::npos;
    const bool dots = c == U'Ä' || c == U'Ö' || c == U'Ü';
    marks += c == U'Ç' ? 'c' : dots ? '2' : above ? '1' : '0';
    EXPECT_EQ(seen.bodyTops[i], above ? 4 : 1) << name << " letter " << i;
  }
  EXPECT_EQ(seen.marks, marks) << name;
  EXPECT_EQ(enclosedAreas(g), holes(name)) << name << ": a stroke is left hollow";
  // Centred as the English titles are by their rule (which JULY and AUGUST bend a little, as
  // the English table has them in every language).
  const bool englishName = std::any_of(MonthTitleLayout.begin(), MonthTitleLayout.end(),
                                       [&](const MonthTitle& t) { return t.letters == name; });
  const int left = placed->front().penX, right = placed->back().penX + 20;
  if (!englishName) {
    EXPECT_LE(std::abs((320 - left) - (right - 320)), 1) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(ElevenLanguages, LanguageTitleTest,
                         ::testing::ValuesIn(everyLanguageTitle()), test::CaseName());

// The names that carry marks, and the longest, as a reader sees them.
TEST(LanguageTitles, MarksStandOverTheirLettersAndTheLongestNamesFit) {
  struct Case {
    std::string_view name;
    std::string_view marks;  // per letter: marks above, or c for a cedilla under it
  };
  for (const Case& c :
       {Case{"MÄRZ", "0200"}, Case{"AOÛT", "0010"}, Case{"FÉVRIER", "0100000"},
        Case{"DÉCEMBRE", "01000000"}, Case{"MARÇO", "000c0"}, Case{"HEINÄKUU", "00002000"},
        Case{"SEPTIEMBRE", "0000000000"}, Case{"MAALISKUU", "000000000"}}) {
    GraphicsScreen g;
    ASSERT_TRUE(drawMonthTitle(g, c.name)) << c.name;
    const SeenTitle seen = seeTitle(g, *layOutTitle(c.name));
    EXPECT_EQ(seen.marks, c.marks) << c.name;
    EXPECT_EQ(seen.bodies, static_cast<int>(c.marks.size())) << c.name;
  }
  // Ten letters close up to a pitch of 27; nine keep the English pitch of 30.
  const auto ten = *layOutTitle("SEPTIEMBRE");
  EXPECT_EQ(ten[1].penX - ten[0].penX, 27);
  EXPECT_GE(ten.front().penX, TitleRoomLeft);
  EXPECT_LE(ten.back().penX + 20, TitleRoomRight);
  const auto nine = *layOutTitle("MARRASKUU");
  EXPECT_EQ(nine[1].penX - nine[0].penX, 30);
  EXPECT_EQ(nine.front().penX, 325 - 15 * 9);
}

TEST(LanguageTitles, EveryCapitalHasALargeLetterThatFillsSolid) {
  for (std::string_view row : {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZÄÅÇÈÉÊÖÛÜ"}) {
    GraphicsScreen g;
    ASSERT_TRUE(drawMonthTitle(g, row)) << row;
    EXPECT_EQ(enclosedAreas(g), holes(row)) << row;
  }
}

TEST(LanguageTitles, ATitleItCannotDrawDrawsNothing) {
  for (std::string_view name : {"", "MØRK", "ABCDEFGHIJKLM", "m\xC3"}) {
    GraphicsScreen g;
    EXPECT_FALSE(drawMonthTitle(g, name)) << name;
    EXPECT_EQ(g.version(), 0u) << name;
  }
  // A blank keeps a letter's place: "A B" is laid out as three letters with the middle one empty.
  const auto spaced = *layOutTitle("A B");
  ASSERT_EQ(spaced.size(), 2u);
  EXPECT_EQ(spaced[1].penX - spaced[0].penX, 60);
}

}  // namespace
}  // namespace jk
