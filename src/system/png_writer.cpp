#include "system/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/failure.h"
#include "system/zlib_stream.h"

namespace jk {

namespace {

// A month page of one bit a pixel packs to 3.3 KB in 0.3 ms at level 3; 2.5 KB takes 0.8 ms
// (level 6), 2.0 KB 4 ms (level 9): past 3 each byte saved costs more than writing it.
constexpr int TwoColourLevel = 3;

// The chunks' checksum, CRC-32 as the PNG format has it.
std::uint32_t crc(const std::string& bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void putBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  putBigEndian(out, crc(body));
}

// The rows packed, each behind its filter byte: a row that repeats the one above (a stretched
// picture has many) is given as the "up" filter's zeros, which pack to almost nothing at once;
// any other row as it is. A row at a time, so that the filtered picture is never held whole.
std::string packedRows(const std::uint8_t* rows, std::size_t stride, int height, int level) {
  ZlibPacker packer(level);
  std::string row(stride + 1, '\0');
  const std::string repeated = '\2' + std::string(stride, '\0');
  for (int y = 0; y < height; ++y) {
    const char* from = reinterpret_cast<const char*>(rows) + static_cast<std::size_t>(y) * stride;
    if (y > 0 && std::equal(from, from + stride, from - stride)) {
      packer.add(repeated);
    } else {
      std::copy(from, from + stride, row.begin() + 1);
      packer.add(row);
    }
  }
  return packer.finish();
}

// The PNG of the rows given, of the bit depth and colour type given (0 grey, 4 grey and
// alpha), each row `stride` bytes.
std::string png(int width, int height, char bitDepth, char colourType, const std::uint8_t* rows,
                std::size_t stride, int level) {
  const std::string packed = packedRows(rows, stride, height, level);

  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  header += bitDepth;
  header += colourType;
  header += std::string(3, '\0');  // deflate, adaptive filters, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", packed);
  putChunk(out, "IEND", "");
  return out;
}

void writeBytes(const std::filesystem::path& path, const std::string& data) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!file.flush()) throw PlatformFailure("cannot write " + path.string());
}

}  // namespace

std::string encodePng(const GreyImage& image) {
  const auto width = static_cast<std::size_t>(image.width);
  return png(image.width, image.height, 8, 0, image.pixels.data(), width, Z_DEFAULT_COMPRESSION);
}

std::string encodePng(const TwoColourImage& image) {
  return png(image.width, image.height, 1, 0, image.rows.data(), image.stride(), TwoColourLevel);
}

std::string encodePng(const GreyAlphaImage& image) {
  std::vector<std::uint8_t> samples;
  samples.reserve(image.grey.size() * 2);
  for (std::size_t i = 0; i < image.grey.size(); ++i) {
    samples.push_back(image.grey[i]);
    samples.push_back(image.alpha[i]);
  }
  const std::size_t stride = static_cast<std::size_t>(image.width) * 2;
  return png(image.width, image.height, 8, 4, samples.data(), stride, Z_DEFAULT_COMPRESSION);
}

void writePng(const std::filesystem::path& path, const GreyImage& image) {
  writeBytes(path, encodePng(image));
}

void writePng(const std::filesystem::path& path, const TwoColourImage& image) {
  writeBytes(path, encodePng(image));
}

void writePng(const std::filesystem::path& path, const GreyAlphaImage& image) {
  writeBytes(path, encodePng(image));
}

}  // namespace jk
