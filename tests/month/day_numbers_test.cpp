/*
 * Checks where each day number of a month stands on the graphics screen, against a literal table
 * instead of a second formula. expectedCells turns one row of the table into days and cells. The
 * parameterised test runs placeDayNumbers for each start and length, checks the cells, then
 * compares every pixel with a reference screen it draws itself. Two plain tests pin months that
 * leave the fifth row empty or need a sixth.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "month/day_numbers.h"
#include "platform/screen_image.h"
#include "support/screen_cells.h"

namespace jk {
namespace {

// The placement of every day, by first weekday: for each weekday column, its numbers from the
// top (rows 6, 10, 14, 18, 22, then 24); "-" is an empty first-week box, "(n)" a day that only
// a long enough month has.
const char* const Placement[7][7] = {
    {"1 8 15 22 (29)", "2 9 16 23 (30)", "3 10 17 24 (31)", "4 11 18 25", "5 12 19 26",
     "6 13 20 27", "7 14 21 28"},
    {"- 7 14 21 28", "1 8 15 22 (29)", "2 9 16 23 (30)", "3 10 17 24 (31)", "4 11 18 25",
     "5 12 19 26", "6 13 20 27"},
    {"- 6 13 20 27", "- 7 14 21 28", "1 8 15 22 (29)", "2 9 16 23 (30)", "3 10 17 24 (31)",
     "4 11 18 25", "5 12 19 26"},
    {"- 5 12 19 26", "- 6 13 20 27", "- 7 14 21 28", "1 8 15 22 (29)", "2 9 16 23 (30)",
     "3 10 17 24 (31)", "4 11 18 25"},
    {"- 4 11 18 25", "- 5 12 19 26", "- 6 13 20 27", "- 7 14 21 28", "1 8 15 22 (29)",
     "2 9 16 23 (30)", "3 10 17 24 (31)"},
    {"- 3 10 17 24 (31)", "- 4 11 18 25", "- 5 12 19 26", "- 6 13 20 27", "- 7 14 21 28",
     "1 8 15 22 (29)", "2 9 16 23 (30)"},
    {"- 2 9 16 23 (30)", "- 3 10 17 24 (31)", "- 4 11 18 25", "- 5 12 19 26", "- 6 13 20 27",
     "- 7 14 21 28", "1 8 15 22 (29)"},
};
// The last step is 2 rows, not 4, because a sixth-week number goes under the fifth week's: from
// first weekday 6, the 24 stands at row 22 and the 31 at row 24.
constexpr int PlaceRows[6] = {6, 10, 14, 18, 22, 24};

struct Expected {
  int day;
  TextCell cell;
};

// The days of a month of `days` days and where the table puts them.
std::vector<Expected> expectedCells(int firstWeekday, int days) {
  std::vector<Expected> out;
  for (int k = 0; k < 7; ++k) {
    std::istringstream tokens(Placement[firstWeekday - 1][k]);
    std::string token;
    // The place advances on a dash too, so an empty first-week box still uses up row 6: in "- 3 10
    // 17 24 (31)" the 3 lands on row 10 and the 31 on row 24.
    for (int place = 0; tokens >> token; ++place) {
      if (token == "-") continue;
      const bool optional = token.front() == '(';
      const int day = std::stoi(optional ? token.substr(1) : token);
      if (optional && day > days) continue;
      out.push_back({day, {PlaceRows[place], weekColumnStart[static_cast<std::size_t>(k)]}});
    }
  }
  return out;
}

struct Start {
  int firstWeekday;
  int days;
};

void PrintTo(const Start& s, std::ostream* out) {
  *out << "first weekday " << s.firstWeekday << ", " << s.days << " days";
}

class DayNumbers : public ::testing::TestWithParam<Start> {};

TEST_P(DayNumbers, EveryDayStandsInItsCellAndNothingElseIsWritten) {
  const auto [first, days] = GetParam();
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  MonthSetUp state;
  state.firstWeekday = static_cast<std::int16_t>(first);
  state.daysInMonth = static_cast<std::int16_t>(days);
  placeDayNumbers(screen, state);

  const auto expected = expectedCells(first, days);
  // Guards the table itself: without the bracketed days beyond the month's length, each row must
  // leave exactly as many entries as the month has days.
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(days));
  Screen reference;
  reference.setMode(ScreenMode::Graphics);
  for (const auto& [day, cell] : expected) {
    EXPECT_EQ(dayNumberCell(day, first), cell) << "day " << day;
    const std::string text = test::dayAsShown(day);
    EXPECT_EQ(test::cells(screen, cell.row, cell.column, static_cast<int>(text.size())), text)
        << "day " << day;
    reference.locate(cell.row, cell.column);
    reference.writeText(text);
  }
  // Apart from the numbers, only the split line may be lit.
  const bool split = (first == 6 && days == 31) || (first == 7 && days >= 30);
  // Only 31 days from weekday 7 put sixth-week numbers in two columns, the 30 at column 2 and the
  // 31 at 13, so the line runs on to x 180; the other split months have one and stop at 90.
  const int splitEnd = first == 7 && days == 31 ? 180 : 90;
  for (int x = 0; x < 640; ++x) reference.graphics().plot(x, 181, split && x <= splitEnd);
  int differing = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The count rises only on a differing pixel and the first three are reported, so one
      // misplaced number does not flood the output.
      if (screen.graphics().pixel(x, y) != reference.graphics().pixel(x, y) && ++differing <= 3) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

std::vector<Start> allStarts() {
  std::vector<Start> starts;
  for (int first = 1; first <= 7; ++first) {
    for (int days = 28; days <= 31; ++days) starts.push_back({first, days});
  }
  return starts;
}

INSTANTIATE_TEST_SUITE_P(AllStartsAndLengths, DayNumbers, ::testing::ValuesIn(allStarts()),
                         [](const auto& info) {
                           return "first" + std::to_string(info.param.firstWeekday) + "_days" +
                                  std::to_string(info.param.days);
                         });

TEST(DayNumbers, TwentyEightDaysFromSundayLeaveTheFifthRowEmpty) {
  for (int day = 1; day <= 28; ++day) EXPECT_LT(dayNumberCell(day, 1).row, 22) << day;
}

TEST(DayNumbers, SixthWeekGoesUnderTheFifthRowsNumbers) {
  // From weekday 6, day 31 has 5 + 30 = 35 boxes before it, five full weeks, hence the sixth row
  // and first column; day 30 has 34 and takes the fifth week's last box.
  EXPECT_EQ(dayNumberCell(31, 6), (TextCell{24, 2}));
  EXPECT_EQ(dayNumberCell(24, 6), (TextCell{22, 2}));
  EXPECT_EQ(dayNumberCell(30, 7), (TextCell{24, 2}));
  EXPECT_EQ(dayNumberCell(31, 7), (TextCell{24, 13}));
  EXPECT_EQ(dayNumberCell(29, 7), (TextCell{22, 69}));
  EXPECT_EQ(dayNumberCell(30, 6), (TextCell{22, 69}));
}

}  // namespace
}  // namespace jk
