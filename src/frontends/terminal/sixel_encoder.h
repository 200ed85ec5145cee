#pragma once
#include <string>

#include "platform/grey_image.h"

namespace jk {

// The image as one sixel picture in two colours (any non-zero pixel white, the others black),
// each run of a colour written once with its length. Both colours are painted, and nothing
// else: the rows that pad the last band of six are left as the terminal had them.
std::string encodeSixel(const GreyImage& image);

}  // namespace jk
