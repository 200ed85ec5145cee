#include "system/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "platform/failure.h"

namespace jk {

namespace {

void putBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  const auto crc =
      crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  putBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string encodePng(const GreyImage& image) {
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (image.width + 1));
  const auto width = static_cast<std::size_t>(image.width);
  for (int y = 0; y < image.height; ++y) {
    const char* row =
        reinterpret_cast<const char*>(image.pixels.data()) + static_cast<std::size_t>(y) * width;
    // A row that repeats the one above (a stretched picture has many) is stored as the "up"
    // filter's zeros, which pack to almost nothing at once; any other row as it is.
    if (y > 0 && std::equal(row, row + width, row - width)) {
      raw += '\2';
      raw.append(width, '\0');
    } else {
      raw += '\0';
      raw.append(row, width);
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
            Z_DEFAULT_COMPRESSION);
  packed.resize(size);

  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(image.width));
  putBigEndian(header, static_cast<std::uint32_t>(image.height));
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", packed);
  putChunk(out, "IEND", "");
  return out;
}

void writePng(const std::filesystem::path& path, const GreyImage& image) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const std::string data = encodePng(image);
  file.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!file.flush()) throw PlatformFailure("cannot write " + path.string());
}

}  // namespace jk
