#pragma once
#include <string>

#include "platform/grey_image.h"

namespace jk {

// The image sent as a PNG in the kitty graphics protocol and shown at the cursor as image `id`,
// one image pixel a terminal pixel, without moving the cursor and without an answer.
std::string encodeKittyImage(const GreyImage& image, unsigned id);
// Takes image `id` away, with its data.
std::string kittyDelete(unsigned id);
// Takes every image away.
std::string kittyDeleteAll();

}  // namespace jk
