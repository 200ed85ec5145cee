#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace jk {

// One sheet of line-printer paper: up to 66 lines of printed characters (PC character set).
struct PrintedPage {
  std::vector<std::string> lines;
};

inline constexpr int LinesPerPage = 66;  // 11 inches at 6 lines an inch

// Lays raw printer bytes out on paper as a line printer would: a carriage return goes back to
// the start of the line (later characters overprint), a line feed moves the paper one line, a
// form feed to the top of the next sheet, a tab to the next multiple of 8. Sheets that would
// come out of the printer blank at the end of the job are not printed.
std::vector<PrintedPage> paginate(std::string_view bytes);

}  // namespace jk
