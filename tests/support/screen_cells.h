#pragma once
#include <string>

#include "platform/screen.h"

namespace jk::test {

// The characters of `length` cells of a row from `column` on (1-based), as bytes of the PC
// character set; '?' for a cell that holds no character.
std::string cells(const Screen& screen, int row, int column, int length);

// A day's number as the pages write it: its digits, with the letter O for each zero.
std::string dayAsShown(int day);

}  // namespace jk::test
