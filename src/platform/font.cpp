#include "platform/font.h"

namespace jk {

// Stand-in until the real font lands: every character gets a distinct pattern.
const std::array<Glyph, 256>& pcFont() {
  static const std::array<Glyph, 256> font = [] {
    std::array<Glyph, 256> f{};
    for (int c = 0; c < 256; ++c) {
      if (c == 0 || c == 32 || c == 255) continue;
      f[c] = {0x7E, static_cast<std::uint8_t>(c), 0x42, static_cast<std::uint8_t>(~c), 0x42, 0x7E, 0, 0};
    }
    f[219].fill(0xFF);
    return f;
  }();
  return font;
}

}  // namespace jk
