#pragma once
#include <string>
#include <string_view>

namespace jk {

// The bytes packed as a zlib stream (what a PNG's image data and a PDF's FlateDecode hold), at
// the level given (1 fastest .. 9 smallest, -1 zlib's default). zlib is loaded by the first
// call, not by every run of the program; throws PlatformFailure when it is missing.
std::string zlibStream(std::string_view bytes, int level);

}  // namespace jk
