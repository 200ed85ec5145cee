#include "system/zlib_stream.h"

#include <dlfcn.h>
#include <zlib.h>

#include <string_view>

#include "platform/failure.h"

namespace jk {

namespace {

[[noreturn]] void outOfMemory() {
  throw PlatformFailure("cannot pack a picture: out of memory");
}

// Only zlib's types come from its header: its calls are looked up when first needed.
struct Zlib {
  decltype(&::deflateInit_) init = nullptr;
  decltype(&::deflate) deflate = nullptr;
  decltype(&::deflateEnd) end = nullptr;
  bool noRoom = false;  // the library is there, but there was no memory to map it
};

const Zlib& zlib() {
  static const Zlib loaded = [] {
    Zlib calls;
    // Never unloaded: the next picture uses it again.
    void* library = ::dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* error = ::dlerror();
      const std::string_view why = error ? error : "";
      calls.noRoom = why.find("No such file") == std::string_view::npos &&
                     (why.find("failed to map") != std::string_view::npos ||
                      why.find("annot allocate memory") != std::string_view::npos);
      return calls;
    }
    calls.init = reinterpret_cast<decltype(calls.init)>(::dlsym(library, "deflateInit_"));
    calls.deflate = reinterpret_cast<decltype(calls.deflate)>(::dlsym(library, "deflate"));
    calls.end = reinterpret_cast<decltype(calls.end)>(::dlsym(library, "deflateEnd"));
    return calls;
  }();
  if (loaded.noRoom) outOfMemory();
  if (!loaded.init || !loaded.deflate || !loaded.end) {
    throw PlatformFailure("cannot pack a picture: zlib (libz.so.1, the package zlib1g) is missing");
  }
  return loaded;
}

// The packed stream grows by this much at a time: a month page's picture packs to about 3 KB.
constexpr std::size_t Growth = 16 * 1024;

}  // namespace

struct ZlibPacker::Stream {
  const Zlib& calls;
  z_stream z{};
};

ZlibPacker::ZlibPacker(int level) : stream_(new Stream{zlib(), {}}) {
  // What compress2 would do: deflateInit is a macro for deflateInit_ with the header's version.
  if (stream_->calls.init(&stream_->z, level, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) !=
      Z_OK) {
    outOfMemory();
  }
}

ZlibPacker::~ZlibPacker() {
  stream_->calls.end(&stream_->z);
}

void ZlibPacker::pack(std::string_view bytes, bool last) {
  z_stream& z = stream_->z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  for (;;) {
    if (z.avail_out == 0) {  // all that was given is full
      const std::size_t used = packed_.size();
      packed_.resize(used + Growth);
      z.next_out = reinterpret_cast<Bytef*>(packed_.data() + used);
      z.avail_out = static_cast<uInt>(Growth);
    }
    const int status = stream_->calls.deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (status == Z_STREAM_END) return;
    if (status != Z_OK && status != Z_BUF_ERROR) outOfMemory();
    if (!last && z.avail_in == 0) return;
  }
}

void ZlibPacker::add(std::string_view bytes) {
  pack(bytes, false);
}

std::string ZlibPacker::finish() {
  pack({}, true);
  packed_.resize(packed_.size() - stream_->z.avail_out);
  stream_->z.avail_out = 0;
  return std::move(packed_);
}

std::string zlibStream(std::string_view bytes, int level) {
  ZlibPacker packer(level);
  packer.add(bytes);
  return packer.finish();
}

}  // namespace jk
