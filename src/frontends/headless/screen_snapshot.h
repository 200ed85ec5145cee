#pragma once
#include <filesystem>

#include "platform/screen.h"
#include "system/png_writer.h"

namespace jk {

// The screen as a 640 x 200 picture, white on black.
GreyImage screenImage(const Screen& screen);
void writeScreenPng(const std::filesystem::path& path, const Screen& screen);
// The 25 x 80 cells as UTF-8 text.
void writeScreenText(const std::filesystem::path& path, const Screen& screen);

}  // namespace jk
