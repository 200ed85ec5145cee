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

// The PNG of `height` rows of `width` bytes each (the pixels' samples side by side), of the
// colour type given (0 grey, 4 grey and alpha).
std::string encodeRows(const std::uint8_t* samples, int height, std::size_t width, int pixelWidth,
                       char colourType) {
  std::string raw;
  raw.reserve(static_cast<std::size_t>(height) * (width + 1));
  for (int y = 0; y < height; ++y) {
    const char* row = reinterpret_cast<const char*>(samples) + static_cast<std::size_t>(y) * width;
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
  putBigEndian(header, static_cast<std::uint32_t>(pixelWidth));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  header += '\x08';  // 8 bits a sample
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
  return encodeRows(image.pixels.data(), image.height, static_cast<std::size_t>(image.width),
                    image.width, '\0');
}

std::string encodePng(const GreyAlphaImage& image) {
  std::vector<std::uint8_t> samples;
  samples.reserve(image.grey.size() * 2);
  for (std::size_t i = 0; i < image.grey.size(); ++i) {
    samples.push_back(image.grey[i]);
    samples.push_back(image.alpha[i]);
  }
  return encodeRows(samples.data(), image.height, static_cast<std::size_t>(image.width) * 2,
                    image.width, '\4');
}

void writePng(const std::filesystem::path& path, const GreyImage& image) {
  writeBytes(path, encodePng(image));
}

void writePng(const std::filesystem::path& path, const GreyAlphaImage& image) {
  writeBytes(path, encodePng(image));
}

}  // namespace jk
