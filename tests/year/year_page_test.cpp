#include <gtest/gtest.h>

#include "year/expected_year_page.h"
#include "year/year_page.h"

namespace jk {
namespace {

std::vector<std::string> composed(int year) {
  const YearPage page = composeYearPage(yearCalendarFor(year));
  std::vector<std::string> lines;
  for (int n = 1; n <= YearPage::Lines; ++n) lines.emplace_back(page.line(n));
  return lines;
}

TEST(YearPage, EveryYearMatchesThePlacedPage) {
  for (int y = 1810; y <= 2380; ++y) {
    const auto lines = composed(y);
    const auto expected = test::expectedYearPage(y);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i], expected[i]) << "year " << y << ", line " << i + 1;
    }
  }
}

// Facts about 1987 that can be read off the calendar directly.
TEST(YearPage, Page1987) {
  const auto lines = composed(1987);
  auto line = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
  EXPECT_EQ(line(1), std::string(36, ' ') + " 1987" + std::string(10, ' '));
  EXPECT_EQ(line(2), std::string(16, ' '));
  for (int n = 63; n <= 66; ++n) EXPECT_EQ(line(n), "      ");
  EXPECT_EQ(line(3).substr(16, 7), "JANUARY");
  EXPECT_EQ(line(3).substr(56, 4), "JULY");
  EXPECT_EQ(line(3).size(), 72u);
  EXPECT_EQ(line(6).substr(22, 3), "  1");  // Thursday
  EXPECT_EQ(line(6).substr(56, 3), "  1");  // Wednesday
  // February begins on a Sunday with no leading blanks and fills four weeks exactly.
  EXPECT_EQ(line(16).substr(0, 10), "        1 ");
  EXPECT_EQ(line(19).substr(6, 28), " 22  23  24  25  26  27  28 ");
  for (int n = 20; n <= 22; ++n) EXPECT_EQ(line(n).substr(0, 34), std::string(34, ' ')) << n;
  // August begins on a Saturday: 24 blanks before its 1st; its last week has two days.
  EXPECT_EQ(line(16).substr(44, 28), std::string(24, ' ') + "  1 ");
  EXPECT_EQ(line(21), std::string(44, ' ') + " 30  31 ");
  // May fills all six week lines, the 31st alone on line 51.
  EXPECT_EQ(line(51).substr(0, 34), "       31" + std::string(25, ' '));
  EXPECT_EQ(line(51).size(), 44u);
  EXPECT_EQ(line(52).size(), 44u);
}

}  // namespace
}  // namespace jk
