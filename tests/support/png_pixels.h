#pragma once
#include <string>

#include "system/png_writer.h"

namespace jk::test {

// Reads back an 8-bit grey PNG as the program writes it (rows unfiltered or "up"); an empty
// image for anything else.
GreyImage decodeGreyPng(const std::string& png);

// Empty when the two PNGs show the same pixels, else where and how they first differ.
std::string pixelDifference(const std::string& shownPng, const std::string& expectedPng);

}  // namespace jk::test
