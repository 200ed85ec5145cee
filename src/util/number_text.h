#pragma once
#include <string>
#include <string_view>

namespace jk {

// A number turned into a text: a leading blank (or "-"), then the digits, no trailing blank.
std::string numberText(double value);

// Reads a number from the start of a field: leading blanks, an optional sign, digits with at most
// one ".", an optional exponent (E, e, D or d with a sign and digits). Reading stops at the first
// other character; a field without digits reads as 0. The value is single precision.
float readNumber(std::string_view field);

// A whole number from a real one: the nearest, halves to the even neighbour.
double wholeNumber(double value);

}  // namespace jk
