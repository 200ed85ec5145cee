#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace jk {

// Bytes packed as a zlib stream (what a PNG's image data and a PDF's FlateDecode hold), given a
// piece at a time, so that a large picture need not be held whole before it is packed. zlib is
// loaded by the first packer, not by every run of the program; the constructor throws
// PlatformFailure when it is missing or out of memory.
class ZlibPacker {
 public:
  // The level: 1 fastest .. 9 smallest, -1 zlib's default.
  explicit ZlibPacker(int level);
  ~ZlibPacker();
  ZlibPacker(const ZlibPacker&) = delete;
  ZlibPacker& operator=(const ZlibPacker&) = delete;

  void add(std::string_view bytes);
  // The whole stream; the packer takes nothing more after it.
  std::string finish();

 private:
  struct Stream;
  void pack(std::string_view bytes, bool last);

  std::unique_ptr<Stream> stream_;
  std::string packed_;
};

// The bytes packed in one piece.
std::string zlibStream(std::string_view bytes, int level);

}  // namespace jk
