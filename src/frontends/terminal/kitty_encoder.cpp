/*
 * Writes escape sequences that show or delete images in the kitty protocol. An image becomes a
 * PNG, then base64 text, which is cut into pieces that each travel in a sequence of their own.
 */
#include "frontends/terminal/kitty_encoder.h"

#include <algorithm>

#include "system/png_writer.h"

namespace jk {

namespace {

// The protocol's limit for the data of one escape sequence.
constexpr std::size_t ChunkSize = 4096;

std::string base64(const std::string& bytes) {
  static constexpr char Digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      group = (group << 8) | (i < n ? static_cast<std::uint8_t>(bytes[at + i]) : 0u);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // n bytes give n + 1 digits, the rest is padding: the single byte "M" becomes "TQ==".
      out += i <= n ? Digits[(group >> (18 - 6 * i)) & 63] : '=';
    }
  }
  return out;
}

}  // namespace

std::string encodeKittyImage(const GreyImage& image, unsigned id) {
  const std::string data = base64(encodePng(image));
  std::string out;
  for (std::size_t at = 0; at < data.size() || at == 0; at += ChunkSize) {
    // 10000 characters go out as 4096, 4096 and 1808, marked m=1, m=1 and m=0; the last mark tells
    // the terminal that the image is complete.
    const bool more = at + ChunkSize < data.size();
    out += "\033_G";
    if (at == 0) out += "a=T,f=100,q=2,C=1,i=" + std::to_string(id) + ",";
    out += more ? "m=1;" : "m=0;";
    out += data.substr(at, ChunkSize);
    out += "\033\\";
  }
  return out;
}

std::string kittyDelete(unsigned id) {
  return "\033_Ga=d,d=I,q=2,i=" + std::to_string(id) + "\033\\";
}

std::string kittyDeleteAll() {
  return "\033_Ga=d,d=A,q=2\033\\";
}

}  // namespace jk
