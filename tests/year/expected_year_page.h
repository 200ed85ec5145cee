#pragma once
#include <string>
#include <vector>

namespace jk::test {

// The year's 66 lines built by placing every text at its column, with the weekdays taken from
// the standard library's calendar: a second way to the page, to hold the composition against.
std::vector<std::string> expectedYearPage(int year);

// The lines as the printer receives them: each followed by CR LF.
std::string printedLines(const std::vector<std::string>& lines);

}  // namespace jk::test
