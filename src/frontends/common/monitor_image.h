#pragma once
#include "platform/grey_image.h"
#include "platform/screen_image.h"

namespace jk {

// The picture a monitor shows: the 640 x 200 screen stretched to 1280 x 960 (4:3), each screen
// pixel a sharp block, white on black. Every host's screen dump saves this picture.
GreyImage monitorImage(const ScreenPixels& pixels);
// The same picture in two colours, as the screen dumps are saved.
TwoColourImage monitorPicture(const ScreenPixels& pixels);

}  // namespace jk
